# SPDX-FileCopyrightText: 2026-2027 The OVRI developers
# SPDX-License-Identifier: Apache-2.0
#
# Installs a .deb into a clean Debian root and starts it there under Xvfb, checking that the
# home screen is drawn, that the window pairs with the installed launcher, and keeping a
# screenshot. Sourced after packaging/chroot.sh.

# grab DISPLAY FILE.ppm: what the X display shows.
grab() { xwd -root -silent -display ":$1" | xwdtopnm 2>/dev/null >"$2"; }

# check_window_pairing DISPLAY DESKTOP_FILE: the application's window has the X11 class that the
# desktop file's StartupWMClass names (how X11 shells pair it with its launcher) and an icon of
# its own (_NET_WM_ICON, which X11 shells show on the window).
check_window_pairing() {
  local display=$1 desktop=$2 class window="" id properties
  class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  [ -n "$class" ] || { echo "$desktop names no StartupWMClass" >&2; return 1; }
  # Top-level windows as 0xID "name": ("instance" "class") ...; Qt's helper windows have no class.
  while read -r id; do
    properties=$(xprop -display ":$display" -id "$id" -notype WM_CLASS)
    [[ "$properties" == *", \"$class\""* ]] && { window=$id; break; }
  done < <(xwininfo -display ":$display" -root -children | awk '/^ +0x/ && /\(".*"\)/ {print $1}')
  if [ -z "$window" ]; then
    echo "no window has the class \"$class\" of $(basename "$desktop"):" >&2
    xwininfo -display ":$display" -root -children | grep '^ *0x' >&2
    return 1
  fi
  local sizes
  sizes=$(xprop -display ":$display" -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  [ -n "$sizes" ] || { echo "the window $window has no icon of its own (_NET_WM_ICON)" >&2; return 1; }
  echo "window $window: class \"$class\" as the launcher names, icons ${sizes% }"
}

# install_and_start DEB ROOTS_FOLDER SUITE ARCH SHOT.png
install_and_start() {
  local deb=$1 roots=$2 suite=$3 arch=$4 shot=$5
  local base="$roots/$suite-$arch-base" root="$roots/$suite-$arch-check"
  make_base_root "$base" "$suite" "$arch"
  echo "== installing $(basename "$deb") into a clean $suite $arch root"
  rm -rf --one-file-system "$root"
  cp -a "$base" "$root"
  cp "$deb" "$root/tmp/"
  chroot_run "$root" apt-get update -qq
  chroot_run "$root" apt-get install -y -qq "/tmp/$(basename "$deb")" >"$root.install.log" 2>&1 || {
    tail -n 30 "$root.install.log" >&2; echo "installing $(basename "$deb") failed (log: $root.install.log)" >&2; return 1; }

  # Xvfb runs on this machine; the root sees its socket.
  local display="" xvfb report="$root/tmp/startup-report" numberfile="$root.display"
  rm -f "$numberfile"
  Xvfb -displayfd 3 -screen 0 480x800x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 30); do display=$(cat "$numberfile" 2>/dev/null); [ -n "$display" ] && break; sleep 1; done
  [ -n "$display" ] || { kill "$xvfb"; echo "Xvfb did not start" >&2; return 1; }
  DISPLAY=":$display" OVRI_CHROOT_ENV="DISPLAY" OVRI_CHROOT_BINDS="/tmp/.X11-unix:/tmp/.X11-unix" \
    chroot_run "$root" sh -c 'OVRI_STARTUP_REPORT_FD=3 exec ovri-mobile' \
    3>"$report" 2>"$root.run.log" &
  local app=$! waited=0 bound=$(( 60 * ${OVRI_CHECK_TIMEOUT_FACTOR:-1} ))
  [ "$arch" = amd64 ] || bound=$(( bound * 10 ))
  # Once the home screen is made (under the splash) the splash is what the screen shows; once
  # the splash has left, the home screen is shown when the picture has settled and differs.
  local splash="$root.splash.ppm" last="$root.last.ppm" now="$root.now.ppm" phase=ready
  rm -f "$splash" "$last" "$now"
  while :; do
    if ! kill -0 "$app" 2>/dev/null || [ "$waited" -ge "$bound" ]; then
      kill "$app" "$xvfb" 2>/dev/null; wait "$app" 2>/dev/null
      tail -n 20 "$root.run.log" >&2
      echo "the installed application did not show its home screen within ${bound} s ($phase)" >&2
      return 1
    fi
    case "$phase" in
      ready) grep -qx ready "$report" 2>/dev/null && { grab "$display" "$splash"; phase=shown; } ;;
      shown) grep -qx shown "$report" 2>/dev/null && phase=settled ;;
      settled)
        grab "$display" "$now"
        if [ -f "$last" ] && cmp -s "$now" "$last" && ! cmp -s "$now" "$splash"; then break; fi
        mv "$now" "$last" ;;
    esac
    sleep 1; waited=$((waited + 1))
  done
  local paired=0
  check_window_pairing "$display" "$root/usr/share/applications/org.ovri.ovriMobile.desktop" || paired=1
  kill "$app" "$xvfb" 2>/dev/null; wait "$app" "$xvfb" 2>/dev/null || true
  [ "$paired" -eq 0 ] || return 1
  pnmtopng "$now" >"$shot"
  local colours
  colours=$(ppmhist -noheader "$now" | wc -l)
  rm -f "$splash" "$last" "$now"
  if [ "$colours" -lt 16 ]; then
    echo "the screenshot $shot has only $colours colours: the home screen was not drawn" >&2; return 1
  fi
  echo "home screen drawn after ${waited} s ($colours colours): $shot"
}
