#!/usr/bin/env bash
# Guard of the generated assets: the drink pictures, the decoration sprites and the sounds are
# made again into a temporary folder and must match assets/ byte for byte. Every file a generator
# writes is compared, whatever its name or format, so a new sound or picture is covered at once.
# Prints what differs and exits 1; changes nothing. The sounds need the synth_sounds tool of a
# build tree (the first argument; build/default by default).
#
#     tools/check_assets.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
synth="$build/tools/synth_sounds"
if [[ ! -x "$synth" ]]; then
    echo "check_assets: no $synth; build the tools first (cmake --build --preset default)" >&2
    exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/pictures" "$scratch/decoration" "$scratch/sounds"

python3 tools/make_drink_pictures.py --out "$scratch/pictures"
python3 tools/make_decoration_svgs.py --out "$scratch/decoration"
"$synth" --quiet "$scratch/sounds"

status=0
# compare GENERATED_DIR ASSET_DIR WHAT: every generated file against its namesake in assets/.
compare() {
    local made=$1 kept=$2 what=$3 count=0 file name
    for file in "$made"/*; do
        [[ -f "$file" ]] || continue
        name=$(basename "$file")
        count=$((count + 1))
        if [[ ! -f "$kept/$name" ]]; then
            echo "check_assets: $kept/$name is missing ($what makes it)" >&2
            status=1
        elif ! cmp -s "$file" "$kept/$name"; then
            echo "check_assets: $kept/$name differs from what $what makes" >&2
            status=1
        fi
    done
    if ((count == 0)); then
        echo "check_assets: $what wrote nothing" >&2
        status=1
    fi
}
compare "$scratch/pictures" assets/sprites tools/make_drink_pictures.py
compare "$scratch/decoration" assets/sprites tools/make_decoration_svgs.py
compare "$scratch/sounds" assets/sounds synth_sounds

# A drink picture without its drink is left over from a removed drink, and a sound the
# synthesiser no longer writes from a removed or converted sound.
for file in assets/sprites/min_[0-9]*.svg; do
    if [[ ! -f "$scratch/pictures/$(basename "$file")" ]]; then
        echo "check_assets: $file belongs to no drink of assets/drinks.json" >&2
        status=1
    fi
done
for file in assets/sounds/*; do
    if [[ ! -f "$scratch/sounds/$(basename "$file")" ]]; then
        echo "check_assets: $file is not made by synth_sounds" >&2
        status=1
    fi
done
if ((status)); then
    echo "check_assets: rerun the generators (see assets/README.md) and commit their output" >&2
else
    echo "check_assets: the generated assets match"
fi
exit $status
