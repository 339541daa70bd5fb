#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/widgets/CurrencySpenderButton.h"

// The parts of `TalentsTab`'s tree.

/// One talent.
class TalentContainer : public Behaviour {
public:
    Ref<Button> button;
    Ref<Image> icon;
    /// The tile with the icon, gray until the talent is bought.
    Ref<CanvasGroup> face;
    Ref<UiRect> rect;
    /// Marks the next one to buy.
    Ref<Node> glow;
    int talentIndex = 0;
    bool isSpecial = false;

    void Locked() const { face->SetGrayscale(1); }
    void Unlocked() const {
        glow->SetActive(false);
        face->SetGrayscale(0);
    }
};

/// A player level, between the two columns.
class TalentLevelDisplay : public Behaviour {
public:
    Ref<Label> level;
    Ref<UiRect> rect;
};

/// Says what a talent does and offers it. It stands at the talent, and shows one of the last three.
class TalentDetailsWindow : public Behaviour {
public:
    Ref<UiRect> rect;
    /// Its panel opens toward the other column; these are its places beside a small and a special talent.
    Ref<UiRect> panel;
    Place normalPlace, specialPlace;
    Ref<Label> title, desc;
    Ref<Label> levelNotEnough;
    Ref<CurrencySpenderButton> button;
    Ref<Node> bought;
    /// The part of the tree in sight, with the room that the panel keeps from its lower and upper edges (what stands
    /// over them, such as the raised tab of the footer), however the tree scrolls beneath it.
    Ref<UiRect> view;
    float roomBelow = 0, roomAbove = 0;
    /// The talent it tells of. Once the tree has carried that wholly out of sight, the window closes.
    Ref<UiRect> talent;

    /// At one of its two places, moved up or down as far as it must go to be seen whole.
    void PlacePanel(const Place& place);

private:
    void OnLateFrame() override;

    /// How far it has been moved from its place, along y of the window.
    float shift = 0;
};
