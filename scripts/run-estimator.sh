#!/usr/bin/env bash
# Starts Estimator on the example house as the design program does and screenshots its overview:
#     ./scripts/run-estimator.sh [SCREENSHOT.png [HELP.png]]
# The house's exchange file is written with the design program's writer into the estimator's
# folder under the per-user data folder, and the installed Estimator.exe starts in the program
# folder on "<file>*Domivo". Setup Options is answered with OK, the filled overview is saved as a
# picture (estimator-overview.png by default); with HELP.png, F1 is then pressed and the help
# window saved too. The estimator is then asked to close as the design program would; the
# hand-over messages it posts are printed. Built and installed first; without a display a virtual
# one is used.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$root/build}
shot=$(realpath -m "${1:-estimator-overview.png}")
help_shot=${2:+$(realpath -m "$2")}
"$root/scripts/build.sh" || exit 1

. "$root/scripts/wine-env.sh"
domivo_start_display || exit 1
domivo_prepare_prefix
domivo_start_wineserver
trap domivo_stop EXIT

# The launcher waits for the overview, then runs the screenshot command given to it; it is run
# here, on this side of Wine, once the launcher says the overview is filled.
"$WINE" "$BUILD_DIR/tools/example_designs/launch_estimator.exe" "$BUILD_DIR/install/PlugIns/Estimator/Estimator.exe" \
    --accept ${help_shot:+--help} --close hub | while IFS= read -r line; do
    echo "$line"
    case "$line" in
        "overview filled"*) sleep 0.5; import -window root "$shot" && echo "Screenshot: $shot" ;;
        "help window shown"*) sleep 1; import -window root "$help_shot" && echo "Screenshot: $help_shot" ;;
    esac
done
