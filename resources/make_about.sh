#!/usr/bin/env bash
# Draws the picture of the About box, about.png (500 x 500), with ImageMagick.
# The "Done" button is drawn at 381,440 (86 x 35): the dialog lays its
# transparent button1 exactly over it. Run again after changing the texts.
set -euo pipefail
cd "$(dirname "$0")"
sans=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
bold=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
italic=/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf
# The version is written only in the project() line of CMakeLists.txt; the
# picture carries it as its PNG comment too, and a test compares that comment
# with the program's version, so a picture left over from an older version fails.
version=$(sed -n 's/^project(Tolvane VERSION \([0-9.]*\).*/\1/p' ../CMakeLists.txt)
[ -n "$version" ] || { echo "no version in ../CMakeLists.txt" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Deep-water background with a faint sonar sweep in the upper left.
convert -size 500x500 gradient:'#0b3566'-'#021428' "$tmp/back.png"
convert -size 500x500 xc:none -fill none -stroke 'rgba(120,200,255,0.16)' -strokewidth 2 \
  -draw "circle 70,70 70,130" -draw "circle 70,70 70,190" -draw "circle 70,70 70,250" \
  -draw "circle 70,70 70,310" -stroke 'rgba(120,200,255,0.30)' -draw "line 70,70 24,200" \
  "$tmp/sonar.png"

# A row of key caps as the program's emblem.
caps=()
x=104
for key in Ctrl Shift F1 Q; do
  caps+=(-fill '#2b3440' -stroke '#8fa3b8' -strokewidth 1.5
         -draw "roundrectangle $x,300 $((x + 64)),346 7,7"
         -fill '#3b4756' -stroke none
         -draw "roundrectangle $((x + 5)),304 $((x + 59)),334 5,5"
         -fill '#e8f4ff' -font "$bold" -pointsize 14
         -annotate +$((x + 10))+310 "$key")
  x=$((x + 76))
done

# The drawn "Done" button, lying under button1 (381,440, 86 x 35).
convert -size 86x35 gradient:'#6d6d6d'-'#1e1e1e' \
  \( -size 86x35 xc:none -fill white -draw "roundrectangle 0,0 85,34 6,6" \) \
  -alpha set -compose DstIn -composite "$tmp/button.png"

convert "$tmp/back.png" "$tmp/sonar.png" -composite \
  -fill none -stroke '#5fa8e0' -strokewidth 2 -draw "roundrectangle 12,12 487,487 14,14" \
  -stroke none \
  -fill '#00ffff' -font "$italic" -pointsize 22 -gravity north -annotate +0+30 "About" \
  -fill '#00ffff' -draw "rectangle 218,60 282,61" \
  -fill '#f0f8ff' -font "$bold" -pointsize 64 -annotate +0+100 "Tolvane" \
  -fill '#adcfe6' -font "$sans" -pointsize 17 \
  -annotate +0+185 "Keyboard command editor for Silent Hunter III" \
  -fill '#f0f8ff' -font "$bold" -pointsize 20 -annotate +0+225 "Version $version" \
  -fill '#adcfe6' -font "$sans" -pointsize 17 -annotate +0+255 "December 2026" \
  -gravity northwest "${caps[@]}" \
  -fill '#adcfe6' -font "$sans" -pointsize 15 -annotate +34+395 "Made by the Tolvane developers" \
  "$tmp/button.png" -geometry +381+440 -composite \
  -fill none -stroke '#b8c4d0' -strokewidth 1 -draw "roundrectangle 381,440 466,474 6,6" \
  -stroke none -fill white -font "$bold" -pointsize 15 -annotate +404+448 "Done" \
  -strip -set comment "$version" -define png:exclude-chunk=date,time PNG24:about.png
