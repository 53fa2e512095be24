#!/usr/bin/env bash
# Sets up, builds and starts the textbook.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$top/build/ormelka"
