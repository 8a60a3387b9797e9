#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Builds Сумматор and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# The build folder is the tests' too, and configuring it looks for what the
# tests are built with; only the program is built here.
ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev
cmake --preset default >/dev/null
cmake --build --preset default --target summator
exec build/app/summator
