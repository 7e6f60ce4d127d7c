# Debian roots for the package builds and checks, sourced by scripts/package and
# scripts/arm64-suite. Each root is made once and reused while its stamp is there;
# every command in one runs in a private mount namespace, so nothing stays mounted
# on the host when it ends, even when it fails.

# The Debian archive this machine's apt is configured with (OVRI_DEBIAN_MIRROR overrides it).
debian_mirror() {
  if [ -n "${OVRI_DEBIAN_MIRROR:-}" ]; then echo "$OVRI_DEBIAN_MIRROR"; return; fi
  local uri
  uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null |
        grep -oE '(https?://[^ ]+/debian)/?( |$)' | head -n1 | tr -d ' ')
  if [ -z "$uri" ]; then
    echo "no Debian archive found in this machine's apt sources; set OVRI_DEBIAN_MIRROR" >&2
    return 1
  fi
  echo "${uri%/}"
}

# The packages scripts/bootstrap installs, one a line.
bootstrap_packages() {
  (source <(sed -n '/^packages=(/,/^)/p' "$OVRI_SOURCE/scripts/bootstrap"); printf '%s\n' "${packages[@]}")
}

# Runs a command inside ROOT with /proc, /dev/pts, /dev/shm and /sys mounted privately.
# Environment passed through: only what is named in OVRI_CHROOT_ENV (names, space-separated).
# With OVRI_CHROOT_OWN_NETWORK=1 it also has a network of its own (loopback only), so that an
# X server started inside cannot meet one of the host's on the shared abstract socket names.
chroot_run() {
  local root=$1; shift
  local envs=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
              LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive)
  local name
  for name in ${OVRI_CHROOT_ENV:-}; do envs+=("$name=${!name}"); done
  local net=()
  [ "${OVRI_CHROOT_OWN_NETWORK:-}" = 1 ] && net=(--net)
  unshare --mount --propagation private "${net[@]}" --fork --kill-child -- bash -euc '
    root=$1; shift
    [ "${OVRI_CHROOT_OWN_NETWORK:-}" = 1 ] && ip link set lo up
    mount -t proc proc "$root/proc"
    mount -t sysfs -o ro sysfs "$root/sys"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    for bind in ${OVRI_CHROOT_BINDS:-}; do
      mkdir -p "$root/${bind#*:}"; mount --bind "${bind%%:*}" "$root/${bind#*:}"
    done
    exec chroot "$root" /usr/bin/env -i "$@"' _ "$root" "${envs[@]}" "$@"
}

# debootstrap ROOT SUITE ARCH: a minimal Debian root, made under ROOT.tmp and moved in place
# only when whole, so an interrupted run starts again rather than using half a root.
make_base_root() {
  local root=$1 suite=$2 arch=$3 mirror
  [ -f "$root/.ovri-base" ] && return 0
  mirror=$(debian_mirror)
  rm -rf --one-file-system "$root.tmp"
  mkdir -p "$(dirname "$root")"
  echo "== debootstrap $suite $arch into $root"
  debootstrap --variant=minbase --arch="$arch" "$suite" "$root.tmp" "$mirror" >"$root.tmp.log" 2>&1 || {
    tail -n 20 "$root.tmp.log" >&2; echo "debootstrap of $suite $arch failed (log: $root.tmp.log)" >&2; return 1; }
  cat >"$root.tmp/etc/apt/sources.list" <<SOURCES
deb $mirror $suite main
deb $mirror $suite-updates main
SOURCES
  [ "$suite" = bookworm ] && echo "deb $mirror bookworm-backports main" >>"$root.tmp/etc/apt/sources.list"
  echo 'APT::Install-Recommends "false";' >"$root.tmp/etc/apt/apt.conf.d/90ovri-no-recommends"
  touch "$root.tmp/.ovri-base"
  rm -rf --one-file-system "$root"
  mv "$root.tmp" "$root"
  rm -f "$root.tmp.log"
}

# The cross-build root: amd64 with everything scripts/bootstrap installs, plus the arm64
# cross compilers and the arm64 packages of every library, QML module and plugin, which
# co-install with the amd64 ones. The image-format plugins do not co-install and are not needed.
cross_tools=(crossbuild-essential-arm64 dpkg-dev file ccache)
make_cross_root() {
  local root=$1 suite=$2 stamp
  stamp=$( (bootstrap_packages; printf '%s\n' "${cross_tools[@]}") | sha1sum | cut -c1-12)
  [ "$(cat "$root/.ovri-cross" 2>/dev/null)" = "$stamp" ] && return 0
  make_base_root "$root" "$suite" amd64
  local native=() target=() p
  while read -r p; do
    native+=("$p")
    case "$p" in
      qt6-image-formats-plugins) ;;
      lib*-dev|qt6-*-dev|qml6-module-*|qt6-*-plugins|libqt6*) target+=("$p:arm64") ;;
    esac
  done < <(bootstrap_packages)
  local qemu=qemu-user-static
  [ "$suite" = bookworm ] && qemu=qemu-user-static/bookworm-backports
  echo "== installing the cross-build packages into $root (${#native[@]} native, ${#target[@]} arm64)"
  chroot_run "$root" dpkg --add-architecture arm64
  chroot_run "$root" apt-get update -qq
  chroot_run "$root" apt-get install -y -qq "${cross_tools[@]}" "$qemu" \
    "${native[@]}" "${target[@]}" >"$root.install.log" 2>&1 || {
    tail -n 30 "$root.install.log" >&2; echo "installing into $root failed (log: $root.install.log)" >&2; return 1; }
  chroot_run "$root" apt-get clean
  echo "$stamp" >"$root/.ovri-cross"
}

# Registers an aarch64 interpreter (qemu-user, from the cross root, opened now: flag F) unless
# this machine already has one; without binfmt_misc nothing arm64 can be started at all.
ensure_arm64_binfmt() {
  local root=$1 misc=/proc/sys/fs/binfmt_misc
  if [ ! -e "$misc/register" ]; then
    mount -t binfmt_misc binfmt_misc "$misc" 2>/dev/null || {
      echo "binfmt_misc is not mounted and cannot be (run as root on a kernel with binfmt_misc):" \
           "arm64 programs cannot be started under emulation" >&2; return 1; }
  fi
  [ -e "$misc/ovri-aarch64" ] && return 0
  local qemu="$root/usr/bin/qemu-aarch64-static"
  [ -x "$qemu" ] || { echo "$qemu is missing" >&2; return 1; }
  echo ':ovri-aarch64:M::\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00:\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:'"$qemu"':FPC' \
    >"$misc/register" || { echo "registering qemu-aarch64 with binfmt_misc failed (root needed)" >&2; return 1; }
}
