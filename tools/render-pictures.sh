#!/usr/bin/env bash
# Renders the textbook's pictures from the SVG drawings in assets/src/ into
# assets/, each at the exact pixel size and in the file format the program
# loads.  Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
#
# Most drawings are made in the proportions of the boxes that show them
# (assets/src/boxes.tsv lists every box) and squeezed into the stored pixel
# size by a scale round the whole drawing; the program stretches them back
# when it shows them, so pupils see the shapes undistorted.
#
# The animated GIFs are drawn as one SVG each.  Its root element carries
# class="frame-1"; for frame N the script writes class="frame-N" and the
# drawing's own style sheet moves the parts that change.
#
# Usage: tools/render-pictures.sh        (from any directory)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="$root/assets/src"
out="$root/assets"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# render SVG PNG WIDTH HEIGHT: draws the SVG into a PNG of exactly that size.
render() {
    rsvg-convert --width "$3" --height "$4" --format png --output "$2" "$1"
}

# jpeg NAME WIDTH HEIGHT
jpeg() {
    render "$src/$1.svg" "$work/$1.png" "$2" "$3"
    convert "$work/$1.png" -background white -alpha remove -alpha off \
        -strip -sampling-factor 1x1 -quality 90 "$out/$1.jpg"
}

# bmp NAME WIDTH HEIGHT: 24 bits per pixel, uncompressed, no alpha.
bmp() {
    render "$src/$1.svg" "$work/$1.png" "$2" "$3"
    convert "$work/$1.png" -background white -alpha remove -alpha off \
        -strip -type TrueColor -compress None "BMP3:$out/$1.bmp"
}

# gif NAME WIDTH HEIGHT DELAY...: an endlessly looping animation with one
# frame per DELAY (in hundredths of a second); every frame is a whole, opaque
# picture and all frames share one colour table.
gif() {
    local name=$1 width=$2 height=$3 i=0 delay
    shift 3
    local frames=()
    for delay in "$@"; do
        i=$((i + 1))
        sed "s/class=\"frame-1\"/class=\"frame-$i\"/" "$src/$name.svg" >"$work/$name-$i.svg"
        render "$work/$name-$i.svg" "$work/$name-$i.png" "$width" "$height"
        frames+=(-delay "$delay" "$work/$name-$i.png")
    done
    convert "${frames[@]}" -background '#FFE0C0' -alpha remove -alpha off \
        +repage -set dispose None +dither +remap -loop 0 -strip "$out/$name.gif"
}

jpeg open_books 300 240
jpeg graduate_baby 280 265
jpeg embroidered_map 662 324
jpeg scroll_quill 500 541
bmp professor 331 368
jpeg owl_teacher 400 293
gif pencils 72 94 18 18 18 18 18 18
gif reading_goose 135 110 25 25 25 25
jpeg books_apple 261 241

echo "Rendered the pictures into $out"
