#!/usr/bin/env bash
# Remakes the five embedded media resources in resources/media/ (needs python3 and sox).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
python3 "$here/make_tune.py"
python3 "$here/make_features_page.py"
"$here/make_sounds.sh"
