#!/usr/bin/env bash
# Installs every Debian package that building, testing and running KIV needs.
# Does nothing when all of them are present.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config git ccache mold
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libjpeg-dev libpng-dev zlib1g-dev
  fonts-liberation fontconfig locales
  libxkbcommon-x11-0 libxcb-cursor0 qt6-qpa-plugins qt6-translations-l10n
  # standard readers the tests check exported files with
  admesh python3-ezdxf view3dscene libreoffice-draw poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The locale test needs a German UTF-8 locale to exist.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  if [ -f /etc/locale.gen ]; then
    as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen
  else
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
fi
