#!/bin/sh
# Builds the fuzz targets and runs each of them for longer than ./test.sh does:
#   scripts/fuzz-long.sh [seconds in all, default 1200]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build-fuzz.sh"
exec "$here/scripts/fuzz.sh" "$here/build-fuzz" "${1:-1200}"
