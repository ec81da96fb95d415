#!/bin/sh
# Makes the example's picture, photo.gif: two coloured halves, one for each area
# of photo.map. Needs ImageMagick and a DejaVu font; the GIF is committed, so
# this runs only when the picture is to change.
set -eu
cd "$(dirname "$0")"
convert -size 240x120 xc:'#f4efe6' \
  -fill '#c8553d' -draw 'roundrectangle 6,6 114,113 10,10' \
  -fill '#3d7ac8' -draw 'roundrectangle 126,6 233,113 10,10' \
  -fill white -font DejaVu-Sans-Bold -pointsize 44 \
  -draw "text 43,76 'A'" -draw "text 164,76 'B'" \
  photo.gif
