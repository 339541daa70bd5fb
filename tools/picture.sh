#!/usr/bin/env bash
# Takes the README's picture again: four phone screens of the game side by side. Usage: tools/picture.sh [OUTPUT.png]
# Needs the release build (./play or ./check makes it) and ImageMagick's convert.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=$(realpath -m "${1:-$root/docs/pictures/islehold.png}")
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# Each run starts from a new save of its own, which the driver keeps in a temporary folder. The seed picks a moment
# that shows the fight well. A run that fails shows the driver's answers that say why.
drive() {
    if ! "$root/build/islehold-drive" --config "$root/config/standard.json" --seed "$1" --now 2026-12-29T12:00:00Z \
        --size 600x1200 >"$shots/answers.jsonl"; then
        grep '"error"' "$shots/answers.jsonl" >&2 || tail -n 3 "$shots/answers.jsonl" >&2
        return 1
    fi
}

# Past the news of what the first chapters unlock.
dismiss_news() {
    for _ in $(seq "$1"); do printf 'tap "Tap to continue"\nwait 2\n'; done
}

# A late wave on the fourth island, with the ground, walls and turrets bought, then the choice at its end.
{
    cat <<'SCRIPT'
put is_first_game int 1
put player_progress string '{"currencyGold": 935, "chapterStatuses": [{"difficulty": 1}, {"difficulty": 1}, {"difficulty": 1}, {}], "items": [{"uuid": "gun", "uid": 150, "level": 45}], "equippedItems": [{"uuid": "gun", "uid": 150, "level": 45}]}'
put chapter_progress string '{"chapter": 4, "level": 10, "playerLevel": 12, "resource": 40000, "upgrades": [1, 9, 17, 26, 11, 14, 6, 12, 24]}'
wait 4
SCRIPT
    dismiss_news 4
    cat <<SCRIPT
tap START
wait 3
bot 30
bot 18
shot $shots/1.png
cheat "Clear Wave"
until 10 Re-Roll
wait 1.5
shot $shots/3.png
SCRIPT
} | drive 2

# The first boss level's tank at its spot.
cat <<SCRIPT | drive 7
put is_first_game int 1
put is_boss_unlocked int 1
put player_progress string '{"currencyEnergy": 25, "chapterStatuses": [{"difficulty": 2}, {"difficulty": 2}, {}], "items": [{"uuid": "gun", "uid": 150, "level": 26}], "equippedItems": [{"uuid": "gun", "uid": 150, "level": 26}]}'
put chapter_progress string '{"chapter": 3, "level": 7, "hp": 84, "resource": 460}'
wait 4
bot 15
tap @BossButton
until 1 "HP: 100%"
wait 0.5
tap @EnterTank
until 3 "Terror of the Dunes"
bot 7.5
shot $shots/2.png
SCRIPT

# The shop.
{
    cat <<'SCRIPT'
put is_first_game int 1
put player_progress string '{"currencyGold": 3943, "currencyPremium": 19, "currencyWeaponEssence": 20, "chapterStatuses": [{"difficulty": 1}, {"difficulty": 1}, {"difficulty": 1}, {}], "items": [{"uuid": "gun", "uid": 150, "level": 20}], "equippedItems": [{"uuid": "gun", "uid": 150, "level": 20}]}'
put chapter_progress string '{"chapter": 4, "level": 10}'
wait 4
SCRIPT
    dismiss_news 4
    cat <<SCRIPT
tap @ShopTabButton
wait 1.5
shot $shots/4.png
SCRIPT
} | drive 7

mkdir -p "$(dirname "$output")"
convert -background '#161B48' "$shots"/1.png "$shots"/2.png "$shots"/3.png "$shots"/4.png -splice 12x0 +append \
    -chop 12x0 +dither -colors 256 -strip "$output"
echo "wrote $output"
