#!/usr/bin/env bash
# Sets up, builds and runs every test, headless.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$top/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure
