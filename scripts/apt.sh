# Sourced by the package scripts: which Debian packages are missing, and apt-get as root.

# Prints those of the given packages that are not installed, each after a blank.
missing_packages() {
  for p in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
      *"install ok installed"*) ;;
      *) printf ' %s' "$p" ;;
    esac
  done
}

# Runs a command as root, through sudo when this is not root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get without questions, waiting for another apt-get to finish first.
apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}
