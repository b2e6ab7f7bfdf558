#!/usr/bin/env bash
# Installs what building and testing need on Debian/Ubuntu (as root, or through sudo).
# Does nothing when everything is present already.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qtkeychain-qt6-dev libsodium-dev
  libgl-dev
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev   # the charts (Qt Charts needs Qt OpenGL to build) and SVG pictures
  fonts-noto-cjk          # Chinese captions
  python3-xlrd python3-xlwt  # independent reader and writer of workbooks, used by the tests
  dbus gnome-keyring      # the credential-store test, where a session bus can start
  qt6-tools-dev qt6-l10n-tools  # translations: Qt6LinguistTools, lrelease, lupdate
  desktop-file-utils appstream lintian  # validating the desktop entry, the metainfo and the .deb
  dpkg-dev fakeroot man-db      # the .deb (dpkg-shlibdeps), showing the manual pages
  clang libfuzzer-14-dev libclang-rt-14-dev  # scripts/fuzz.sh (libFuzzer, sanitizers)
  libqt6sql6-sqlite libqt6sql6-psql  # the record archive: SQLite file, or a PostgreSQL server
  postgresql              # the archive tests and bench start a server of their own
  libsqlite3-dev          # bench_archive: raw SQLite beside the archive
  poppler-utils           # pdftotext: the reports' tests read the PDF's text
  chromium                # the reports' tests open the static site in a headless browser
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  apt=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt=(sudo apt-get)
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}" >&2
echo "(a first installation downloads these packages and can take a few minutes)" >&2
export DEBIAN_FRONTEND=noninteractive
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
