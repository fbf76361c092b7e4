#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with.
# Idempotent: packages already present are skipped, and apt is not touched when nothing is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev libjpeg-dev libvorbis-dev
  libcurl4-openssl-dev nlohmann-json3-dev libicu-dev
  libbox2d-dev libbullet-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev
  libtweeny-dev libsecret-1-dev libportal-dev
  libcpp-httplib-dev libsqlite3-dev libsodium-dev libssl-dev
  libepoxy-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libgtest-dev libgmock-dev googletest libbenchmark-dev libsimdjson-dev
  fonts-noto-core fonts-noto-cjk fonts-material-design-icons-iconfont
  espeak-ng sox libsox-fmt-base xdg-utils python3
  xvfb xdotool imagemagick locales-all
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
    echo "install-deps: missing packages (${missing[*]}) and no root or sudo to install them" >&2
    exit 1
  fi
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
