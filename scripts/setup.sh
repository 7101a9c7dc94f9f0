#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when something is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libxkbcommon-dev qt6-multimedia-dev
  qt6-speech-dev qt6-declarative-dev
  qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
  libsqlite3-dev sqlite3 sqlcipher
  libpugixml-dev libhunspell-dev hunspell-en-us
  libgtest-dev libbenchmark-dev
  xvfb xauth poppler-utils pulseaudio valgrind
  strace libx11-dev libxtst6 libxdamage1
  gstreamer1.0-plugins-good gstreamer1.0-plugins-base gstreamer1.0-plugins-bad
  fonts-dejavu-core fonts-dejavu-extra
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
