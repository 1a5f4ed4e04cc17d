#!/usr/bin/env bash
# Removes a test run's folder whole. A test that makes an entry immutable (chattr +i, which even
# root cannot remove) undoes it when it ends; one killed meanwhile leaves it so, and a plain
# removal would then leave the folder behind. Links are not followed.
#   remove_run_folder.sh <folder>
set -uo pipefail
folder="$1"
[[ -e "$folder" ]] || exit 0
# Sockets and pipes have no such flag and are passed over (-f).
chattr -R -f -i "$folder" 2>/dev/null
rm -rf "$folder"
