#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# Sourced by ./run and ./test; returns non-zero when it cannot install.
set -u

SOLITAIRE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core
  libsqlite3-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool
)

solitaire_missing_packages() {
  local missing=() p
  for p in "${SOLITAIRE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

solitaire_install_deps() {
  local missing
  missing=$(solitaire_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  if [ "$(id -u)" = 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  else
    echo "Cannot install packages without root. Run:"
    echo "  sudo apt-get install $missing"
    return 1
  fi
}
