# What the scripts share. Sourcing it moves to the root of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs whichever packages of packages.txt a preset needs and the machine lacks.
install_packages() {
  local missing sudo=() unneeded=''
  [[ $1 != release ]] || unneeded='/^# Tests/,$d'
  mapfile -t missing < <(comm -23 \
    <(sed -e "$unneeded" -e 's/#.*//' -e '/^\s*$/d' scripts/packages.txt | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_packages "$preset"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
