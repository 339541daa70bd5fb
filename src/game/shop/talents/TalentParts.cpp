/*
 * Keeps the details panel inside the visible part of the tree while that scrolls, and closes the
 * window once its talent is out of sight. The work is repeated late in each frame, and once at
 * placement.
 */
#include "game/shop/talents/TalentParts.h"

void TalentDetailsWindow::PlacePanel(const Place& place) {
    panel->SetPlace(place);
    // `SetPlace` has dropped the earlier correction, so the stored one must go too.
    shift = 0;
    OnLateFrame();
}

void TalentDetailsWindow::OnLateFrame() {
    if (!view || !node().IsActive()) return;
    // Measured as it stands once it has popped in, at the window's full size.
    const float scale = view->node().WorldScale().y;
    const float viewBottom = view->node().Position().y + view->LocalRect().min.y * scale;
    const float viewTop = view->node().Position().y + view->LocalRect().max.y * scale;
    if (talent) {
        const float talentY = talent->node().Position().y;
        if (talentY + talent->LocalRect().max.y * scale < viewBottom ||
            talentY + talent->LocalRect().min.y * scale > viewTop) {
            node().SetActive(false);
            return;
        }
    }
    // Taking `shift` off gives the uncorrected height. Measuring the moved panel instead would
    // cancel the correction in the next frame.
    const float panelY = rect->node().Position().y + (panel->node().LocalPosition().y - shift) * scale;
    const float bottom = panelY + panel->LocalRect().min.y * scale;
    const float top = panelY + panel->LocalRect().max.y * scale;

    float wanted = 0;
    // The lower edge goes first: a panel too tall for the room is aligned there.
    if (bottom < viewBottom + roomBelow * scale) {
        wanted = viewBottom + roomBelow * scale - bottom;
    } else if (top > viewTop - roomAbove * scale) {
        wanted = viewTop - roomAbove * scale - top;
    }
    wanted /= scale;
    if (wanted == shift) return;
    panel->SetAnchoredPosition(panel->AnchoredPosition() + Vec2(0, wanted - shift));
    shift = wanted;
}
