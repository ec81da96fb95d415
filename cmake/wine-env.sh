# The settings of every Wine process of the tests, kept in the state folder
# $state: sourced by wine-run.sh and wine-fixture.sh.
export WINEPREFIX=$state/prefix HOME=$state/home WINEARCH=win64
# The wineserver keeps its socket in a folder of the temporary folder, where
# every process of the prefix looks for it.
export TMPDIR=$state/tmp
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export WINEDEBUG=${WINEDEBUG:--all}
# No installer dialogs for .NET or the HTML engine, no menu entries on the
# desktop, and no complaints of a missing sound card in every test's output.
overrides="mscoree,mshtml=;winemenubuilder.exe=d"
compgen -G '/dev/snd/pcmC*' >/dev/null || overrides+=";winealsa.drv=d"
export WINEDLLOVERRIDES="$overrides${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Wine takes the ANSI code page from the locale (1252 from C.UTF-8, 932 from
# the Japanese one, which the fixture makes) and garbles non-ASCII command
# lines in one that is not UTF-8.
export LC_ALL=${QUENBY_WINE_LOCALE:-C.UTF-8} LOCPATH=$state/locale
if [ -s "$state/display" ]; then
  DISPLAY=$(cat "$state/display") && export DISPLAY
fi
