#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/package/vanthir-stat-calc_<version>_amd64.deb (installing what
# is missing): the `package` preset, optimised and hardened with Debian's own build flags, then
# CPack. The path of the package is the last line printed.
set -euo pipefail
cd "$(dirname "$0")/.."
# help2man writes vanthir-sheet's manual page; dpkg-shlibdeps (dpkg-dev) and file find the
# libraries the programs need.
scripts/ensure-packages.sh help2man dpkg-dev file
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build --preset package
rm -f build/package/vanthir-stat-calc_*.deb
(cd build/package && cpack -G DEB >/dev/null)
ls build/package/vanthir-stat-calc_*.deb
