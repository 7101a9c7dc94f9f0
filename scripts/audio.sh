# Sourced by scripts/test and scripts/soak: a sound server whose only output
# is a null sink, so that speech and video run on their real engines on a
# machine without sound hardware. Stopped again by stop_null_audio when this
# script started it.
#
# The session gets a runtime folder of its own (XDG_RUNTIME_DIR), so that its
# sound server and the speech-dispatcher its tests start are its own: another
# test run on the same machine neither answers for them nor stops them. The
# dispatcher is stopped before the sound server, because its output module
# can hang at its end once the sound server has gone, and a hung dispatcher
# keeps its socket and answers no one.
null_audio_started=""
audio_runtime=""
start_null_audio() {
  command -v pulseaudio >/dev/null 2>&1 || { echo "No pulseaudio: the real-engine speech test will skip."; return 0; }
  audio_runtime="$(mktemp -d "${TMPDIR:-/tmp}/drillmate-audio.XXXXXX")" || return 0
  export XDG_RUNTIME_DIR="$audio_runtime"
  if pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
      --load="module-null-sink sink_name=drillmate_null" --load="module-native-protocol-unix" 2>/dev/null; then
    null_audio_started=yes
  else
    echo "The null sound server did not start: the real-engine speech test will skip."
  fi
}
stop_null_audio() {
  [ -n "$audio_runtime" ] || return 0
  pkill -f "$audio_runtime/speech-dispatcher" 2>/dev/null || true
  sleep 1
  pkill -9 -f "$audio_runtime/speech-dispatcher" 2>/dev/null || true
  if [ -n "$null_audio_started" ]; then pulseaudio --kill 2>/dev/null || true; fi
  rm -rf "$audio_runtime"
  audio_runtime=""
}
