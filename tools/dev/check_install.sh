#!/usr/bin/env bash
# check_install.sh BUILD_DIR: installs the game, moves the installation, and plays it from an unrelated folder.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$1" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
test -s "$scratch/moved/share/applications/wallflower.desktop"
test -s "$scratch/moved/share/icons/hicolor/scalable/apps/wallflower.svg"
test -s "$scratch/moved/share/wallflower/content/Terms/en.html"

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
../moved/bin/wallflower --version
printf 'wait 10\nshot installed.png\n' | ../moved/bin/wallflower-play --data-dir data -
test -s installed.png
echo "The installed game runs."
