# Sourced by scripts/test and scripts/soak: a sound server whose only output
# is a null sink, so that speech and video run on their real engines on a
# machine without sound hardware. Stopped again by stop_null_audio when this
# script started it.
null_audio_started=""
start_null_audio() {
  command -v pulseaudio >/dev/null 2>&1 || { echo "No pulseaudio: the real-engine speech test will skip."; return 0; }
  if pulseaudio --check 2>/dev/null; then return 0; fi
  if pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
      --load="module-null-sink sink_name=drillmate_null" --load="module-native-protocol-unix" 2>/dev/null; then
    null_audio_started=yes
  else
    echo "The null sound server did not start: the real-engine speech test will skip."
  fi
}
stop_null_audio() {
  if [ -n "$null_audio_started" ]; then pulseaudio --kill 2>/dev/null || true; fi
}
