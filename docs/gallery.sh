#!/usr/bin/env bash
# Remakes docs/gallery.png from docs/gallery.txt with `veltrum render`, one
# picture per line at scale 2, stacked with ImageMagick's montage:
#   docs/gallery.sh [path/to/veltrum]
set -euo pipefail
cd "$(dirname "$0")/.."
veltrum=${1:-build/app/veltrum}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
n=0
while IFS= read -r ligne; do
  case "$ligne" in ''|'#'*) continue ;; esac
  n=$((n + 1))
  options=()
  if [[ "$ligne" == --tree\ * ]]; then options=(--tree); ligne=${ligne#--tree }; fi
  "$veltrum" render "${options[@]}" --scale 2 "$ligne" "$tmp/$(printf %02d $n).png"
done < docs/gallery.txt
montage "$tmp"/*.png -mode concatenate -tile 1x -geometry +24+10 -background white docs/gallery.png
echo "docs/gallery.png: $n expressions"
