#!/usr/bin/env bash
# The libraries of the web build (SDL2, SDL2_ttf, SDL2_image, FreeType, LZ4), built
# for WebAssembly from Debian's own source packages, static, with threads. Built once into a
# cache folder outside the tree whose name holds the source versions, the compiler's version
# and a hash of this script, so a new version of any of them builds anew and an old folder is
# used as it is. Prints the folder (the install prefix) on its last line.
#
#   web/deps.sh            build when missing, print the prefix
#
# LITQUIZ_WEB_CACHE: the cache folder (default ${XDG_CACHE_HOME:-~/.cache}/litquiz-web);
# LITQUIZ_JOBS: how many compilers at once (default: one a core).
# apt-get source runs with a private apt configuration in that folder, holding deb-src lines
# made from the machine's own deb lines, so the machine's own package lists are not touched.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${LITQUIZ_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/litquiz-web}
jobs=${LITQUIZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
mkdir -p "$cache"
log() { echo "web deps: $*" >&2; }

SOURCES=(libsdl2 libsdl2-ttf libsdl2-image freetype lz4)

# ---- a private apt with deb-src lines for the machine's Debian release --------------------
apt_dir=$cache/apt
private_apt() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/etc"
  # deb-src for every deb source of this release (one-line and deb822 files alike).
  {
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk -v RS= '
        {
          types = uris = suites = comps = signed = ""; enabled = 1
          n = split($0, lines, "\n")
          for (i = 1; i <= n; i++) {
            line = lines[i]
            if (line ~ /^#/) continue
            key = tolower(line); sub(/:.*/, "", key)
            val = line; sub(/^[^:]*:[[:space:]]*/, "", val)
            if (key == "types") types = val
            else if (key == "uris") uris = val
            else if (key == "suites") suites = val
            else if (key == "components") comps = val
            else if (key == "signed-by") signed = val
            else if (key == "enabled" && tolower(val) == "no") enabled = 0
          }
          if (!enabled || types !~ /(^|[[:space:]])deb([[:space:]]|$)/) next
          opt = signed != "" && signed ~ /^\// ? "[signed-by=" signed "] " : ""
          nu = split(uris, u, /[[:space:]]+/); ns = split(suites, s, /[[:space:]]+/)
          for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++)
            if (u[i] != "" && s[j] != "") print "deb-src " opt u[i] " " s[j] " " comps
        }' "$f"
    done
  } | awk -v c="$codename" '{ for (i = 2; i <= NF; i++) if ($i !~ /^\[/) break; s = $(i + 1)
                              if (c == "" || s == c || index(s, c "-") == 1) print }' \
    | sort -u >"$apt_dir/etc/sources.list"
  [ -s "$apt_dir/etc/sources.list" ] || { log "no Debian deb line found in /etc/apt"; return 1; }
  cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/etc/sources.list";
Dir::Etc::SourceParts "$apt_dir/etc/none";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
EOF
  mkdir -p "$apt_dir/etc/none"
  # Lists younger than a day are good enough.
  if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mmin -1440 2>/dev/null | head -1)" ]; then
    # As root, apt would fetch as its own user, who cannot write to this folder.
    local sandbox=()
    [ "$(id -u)" -eq 0 ] && sandbox=(-o APT::Sandbox::User=root)
    APT_CONFIG=$apt_dir/apt.conf apt-get update -qq "${sandbox[@]}" >&2
  fi
}
apt_src() { APT_CONFIG=$apt_dir/apt.conf "$@"; }

src_version() {
  apt_src apt-cache showsrc --only-source "$1" 2>/dev/null \
    | awk '/^Version:/ { print $2 }' | sort -V | tail -1
}

# ---- which prefix ---------------------------------------------------------------------
private_apt
key=$(emcc --version 2>/dev/null | head -1 | sed 's/.*) \([0-9.]*\).*/\1/')
[ -n "$key" ] || { log "emcc is not installed"; exit 1; }
key="emcc$key"
declare -A version
for p in "${SOURCES[@]}"; do
  version[$p]=$(src_version "$p")
  [ -n "${version[$p]}" ] || { log "no source package $p"; exit 1; }
  key+="_$p-${version[$p]}"
done
key+="_$(sha256sum "$0" | cut -c1-12)"
key=$(echo "$key" | tr -c 'A-Za-z0-9._+\n-' '_')
prefix=$cache/deps/$(echo "$key" | sha256sum | cut -c1-16)
if [ -f "$prefix/done" ]; then
  echo "$prefix"
  exit 0
fi

log "building the libraries for the web into $prefix (once; ${jobs} jobs)"
echo "$key" >&2
rm -rf "$prefix" "$prefix.work"
work=$prefix.work
mkdir -p "$work" "$prefix"
start=$(date +%s)
(
  cd "$work"
  for p in "${SOURCES[@]}"; do
    apt_src apt-get source -qq --only-source "$p=${version[$p]}" >/dev/null 2>"$p.get.log" \
      || { cat "$p.get.log" >&2; exit 1; }
  done
) || exit 1
srcdir() {  # the unpacked source of package $1: $1-<upstream version>
  local v=${version[$1]#*:}
  echo "$work/$1-${v%-*}"
}

# NODE_PATH: Debian's emcc runs its JavaScript tools with node and finds acorn there.
export NODE_PATH=/usr/share/nodejs
flags="-O2 -pthread"
cmake_lib() {  # name source-dir cmake-options...
  local name=$1 dir=$2
  shift 2
  log "$name"
  emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DBUILD_SHARED_LIBS=OFF "$@" \
    >"$work/$name.configure.log" 2>&1 || { tail -40 "$work/$name.configure.log" >&2; return 1; }
  cmake --build "$work/build-$name" -j"$jobs" >"$work/$name.build.log" 2>&1 \
    || { tail -40 "$work/$name.build.log" >&2; return 1; }
  cmake --install "$work/build-$name" >"$work/$name.install.log" 2>&1 \
    || { tail -20 "$work/$name.install.log" >&2; return 1; }
}

cmake_lib freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=ON -DSDL_PTHREADS=ON -DSDL2_DISABLE_SDL2MAIN=ON
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
cmake_lib sdl2_ttf "$(srcdir libsdl2-ttf)" "${sdl[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DFreetype_DIR="$prefix/lib/cmake/freetype" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
cmake_lib sdl2_image "$(srcdir libsdl2-image)" "${sdl[@]}" -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_SAMPLES=OFF
# LZ4: the block format only (the game packs its cached pictures with it).
log lz4
lz4=$(srcdir lz4)
mkdir -p "$prefix/lib" "$prefix/include"
emcc $flags -c "$lz4/lib/lz4.c" -o "$work/lz4.o"
emar rcs "$prefix/lib/liblz4.a" "$work/lz4.o"
cp "$lz4/lib/lz4.h" "$prefix/include/"

# The game's header-only libraries, from the machine's Debian packages (the same versions the
# desktop build uses).
mkdir -p "$prefix/include"
cp -r /usr/include/CLI /usr/include/nlohmann /usr/include/utf8cpp "$prefix/include/"
cp /usr/include/SimpleIni.h "$prefix/include/"

rm -rf "$work"
echo "$key" >"$prefix/done"
# Libraries of older versions are not used again.
find "$cache/deps" -mindepth 1 -maxdepth 1 ! -path "$prefix" -exec rm -rf {} +
log "built in $(($(date +%s) - start)) s"
echo "$prefix"
