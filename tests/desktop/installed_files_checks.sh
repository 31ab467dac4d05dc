# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The checks of an installed calculator, shared by the prefix install and the
# Debian package: check_installed_files PREFIX. Needs tests/lib.sh.

APP_ID=sk.kalkulacka.kalkulacka
ICON_SIZES=(16 32 48 64 128 256)

check_installed_files() {
    local prefix=$1
    local desktop_entry=$prefix/share/applications/$APP_ID.desktop
    local metainfo=$prefix/share/metainfo/$APP_ID.metainfo.xml

    [ -x "$prefix/bin/kalkulacka" ] || fail "no executable $prefix/bin/kalkulacka"
    [ -f "$desktop_entry" ] || fail "no desktop entry $desktop_entry"
    [ -f "$metainfo" ] || fail "no metainfo $metainfo"
    [ -f "$prefix/share/man/man1/kalkulacka.1.gz" ] || fail "no manual page"

    # Not even a hint: the validator prints nothing for a clean entry.
    local report
    report=$(desktop-file-validate "$desktop_entry" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate has remarks: $report"
    echo "ok: desktop entry valid, without hints"

    # --strict fails on information too; the pedantic notes are shown.
    report=$(appstreamcli validate --pedantic --strict --no-net "$metainfo" 2>&1) ||
        fail "appstreamcli validate --pedantic --strict: $report"
    echo "$report"
    echo "ok: metainfo valid"

    # The entry and the metainfo point at what was installed with them.
    [ "$(desktop_key Exec "$desktop_entry")" = kalkulacka ] || fail "desktop entry starts something else than kalkulacka"
    [ "$(desktop_key Icon "$desktop_entry")" = "$APP_ID" ] || fail "desktop entry names another icon"
    [ "$(desktop_key Name "$desktop_entry")" = Kalkulacka ] || fail "desktop entry has another name"
    # English by default, Slovak with its diacritics for a Slovak desktop.
    [ "$(desktop_key 'Name\[sk\]' "$desktop_entry")" = "Kalkulačka" ] ||
        fail "desktop entry has no Slovak name \"Kalkulačka\""
    [ "$(desktop_key Comment "$desktop_entry")" = "Convert euros to zloty, dollars, pounds and Czech koruna" ] ||
        fail "desktop entry has another English comment"
    [ "$(desktop_key 'Comment\[sk\]' "$desktop_entry")" = "Prepočet eur na zloté, doláre, libry a české koruny" ] ||
        fail "desktop entry has another Slovak comment"
    grep -q '<name xml:lang="sk">Kalkulačka</name>' "$metainfo" || fail "metainfo has no Slovak name"
    grep -q '<summary xml:lang="sk">' "$metainfo" || fail "metainfo has no Slovak summary"
    grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "metainfo does not name the MIT licence"
    grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" || fail "metainfo data is not CC0-1.0"
    local copyright=$prefix/share/doc/kalkulacka/copyright
    [ -f "$copyright" ] || fail "no copyright file $copyright"
    grep -qx 'License: MIT' "$copyright" || fail "copyright file does not grant the MIT licence"
    grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $APP_ID.desktop"
    grep -q '<screenshot' "$metainfo" || fail "metainfo has no screenshot"
    grep -q '<release ' "$metainfo" || fail "metainfo has no release"

    local size icon
    for size in "${ICON_SIZES[@]}"; do
        icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
        [ -f "$icon" ] || fail "no icon $icon"
        file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
            fail "$icon is not a $size x $size PNG: $(file -b "$icon")"
    done
    echo "ok: icons at ${ICON_SIZES[*]} pixels"
}

# desktop_key KEY FILE: the value of KEY in the [Desktop Entry] group.
desktop_key() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$2" | head -n 1
}
