# The game's sounds, synthesised with sox at build time (nothing is downloaded).
# Included by the top-level CMakeLists: defines `audio_assets`, which writes
# ${CMAKE_BINARY_DIR}/assets/audio/<name>.ogg. Each sound is made by running this same
# file in script mode (cmake -P) with SOUND set, so its recipe lives next to its rule.

if(CMAKE_SCRIPT_MODE_FILE)
  # ---- script mode: make one sound --------------------------------------------------
  foreach(v SOUND OUT WORK SOX)
    if(NOT DEFINED ${v})
      message(FATAL_ERROR "Audio.cmake: ${v} not set")
    endif()
  endforeach()
  file(MAKE_DIRECTORY "${WORK}")
  get_filename_component(_out_dir "${OUT}" DIRECTORY)
  file(MAKE_DIRECTORY "${_out_dir}")

  function(sox)
    execute_process(COMMAND "${SOX}" ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "sox ${ARGN}\n${err}")
    endif()
  endfunction()

  set(_tmp "${WORK}/${SOUND}.partial.ogg")
  set(_effect -r 44100 -c 1 -n)  # synthesised mono; written as stereo

  if(SOUND STREQUAL "tap")
    # A soft, short click: a damped high pluck with the top rounded off.
    sox(${_effect} "${_tmp}" synth 0.07 pluck 1320 gain -6 lowpass 2500
        fade q 0.001 0.07 0.06 channels 2 gain -n -9)
  elseif(SOUND STREQUAL "inventory_full")
    # "Hands full": two low, dull buzzes.
    sox(${_effect} "${_tmp}" synth 0.14 square 104 gain -8 lowpass 700
        fade q 0.01 0.14 0.05 pad 0 0.08 repeat 1 channels 2 gain -n -7)
  elseif(SOUND STREQUAL "refuse")
    # "Not there": one short, soft low thud, gentler than the full-bag buzz.
    sox(${_effect} "${_tmp}" synth 0.12 sine 196 gain -6 lowpass 900
        fade q 0.005 0.12 0.08 channels 2 gain -n -10)
  elseif(SOUND STREQUAL "door")
    # A door's soft swoosh: filtered noise that swells and dies away.
    sox(${_effect} "${_tmp}" synth 0.55 pinknoise gain -8 sinc 180-1600
        fade h 0.2 0.55 0.3 tremolo 3 30 channels 2 gain -n -10)
  elseif(SOUND STREQUAL "success")
    # A bright rising arpeggio, C major.
    sox(-r 44100 -c 4 -n "${_tmp}" synth 0.9 pluck C5 pluck E5 pluck G5 pluck C6
        delay 0 0.08 0.16 0.24 remix - fade 0 1.14 0.35 channels 2 gain -n -6)
  elseif(SOUND STREQUAL "fail")
    # Two soft falling notes.
    sox(-r 44100 -c 2 -n "${_tmp}" synth 0.6 pluck G3 pluck Eb3 delay 0 0.2 remix -
        lowpass 1800 fade 0 0.8 0.3 channels 2 gain -n -7)
  elseif(SOUND STREQUAL "pop")
    # A star's pop: a short bright blip that slides up, with a soft tail.
    sox(${_effect} "${_tmp}" synth 0.16 sine 520-1560 gain -4 fade q 0.004 0.16 0.11
        channels 2 gain -n -8)
  elseif(SOUND STREQUAL "tally")
    # The score counting up: a quick run of soft ticks that fades out.
    sox(${_effect} "${_tmp}" synth 0.8 square 1760 gain -14 tremolo 22 100 lowpass 3200
        fade q 0.01 0.8 0.35 channels 2 gain -n -12)
  elseif(SOUND STREQUAL "pharmacy")
    # A small two-note chime with a long, quiet ring.
    sox(-r 44100 -c 2 -n "${_tmp}" synth 1.1 sine E6 sine B6 delay 0 0.12 remix 1v0.6,2v0.4
        fade q 0.004 1.22 1.0 channels 2 gain -n -10)
  elseif(SOUND STREQUAL "music_loop")
    # Eight gentle chords of 3.5 s (28 s) with a plucked tune over them. Pads overlap
    # into the next chord so the harmony never drops out. The whole tune is rendered
    # twice and the second pass kept: its start already carries the first pass's pad
    # and reverb tails, so the last bar flows into the first when the loop repeats.
    set(_pads  "C3 E4 G4 B4" "A2 C4 E4 G4" "F2 A3 C4 E4" "G2 B3 D4 G4"
               "E2 G3 B3 D4" "A2 C4 E4 G4" "D3 F3 A3 C4" "G2 B3 D4 F4")
    set(_tunes "G4 C5 E5 D5" "C5 E5 A4 B4" "A4 C5 F5 E5" "D5 B4 G4 A4"
               "G4 B4 E5 D5" "C5 A4 E5 C5" "F4 A4 D5 C5" "B4 D5 F5 D5")
    set(_f32 -e floating-point -b 32)
    set(_parts "")
    foreach(pass 0 1)
      foreach(i RANGE 7)
        math(EXPR _n "${pass} * 8 + ${i}")
        math(EXPR _start_samples "${_n} * 154350")  # 3.5 s at 44.1 kHz, exact
        set(_start "${_start_samples}s")
        list(GET _pads ${i} _pad)
        list(GET _tunes ${i} _tune)
        separate_arguments(_pad)
        separate_arguments(_tune)
        list(GET _pad 0 _b)
        list(GET _pad 1 _p1)
        list(GET _pad 2 _p2)
        list(GET _pad 3 _p3)
        sox(-r 44100 -c 4 -n ${_f32} "${WORK}/pad${_n}.wav" synth 4.6 sine ${_b} sine ${_p1}
            triangle ${_p2} sine ${_p3} remix 1v0.5,2v0.3,3v0.18,4v0.25
            fade t 0.9 4.6 1.8 vol 0.7 pad ${_start})
        list(GET _tune 0 _m1)
        list(GET _tune 1 _m2)
        list(GET _tune 2 _m3)
        list(GET _tune 3 _m4)
        sox(-r 44100 -c 4 -n ${_f32} "${WORK}/tune${_n}.wav" synth 1.4 pluck ${_m1}
            pluck ${_m2} pluck ${_m3} pluck ${_m4} fade 0 1.4 0.5
            delay 0 0.875 1.75 2.625 remix - lowpass 3000 vol 0.35 pad ${_start})
        list(APPEND _parts "${WORK}/pad${_n}.wav" "${WORK}/tune${_n}.wav")
      endforeach()
    endforeach()
    sox(-m ${_parts} ${_f32} "${WORK}/music_two_passes.wav" reverb 40 50 70)
    sox("${WORK}/music_two_passes.wav" "${_tmp}" trim 28 28 gain -n -15 channels 2)
    file(REMOVE ${_parts} "${WORK}/music_two_passes.wav")
  else()
    message(FATAL_ERROR "Audio.cmake: no recipe for sound \"${SOUND}\"")
  endif()
  file(RENAME "${_tmp}" "${OUT}")
  return()
endif()

# ---- configure mode: one rule per sound ----------------------------------------------
find_program(SOX_EXECUTABLE sox REQUIRED)
set(AUDIO_ASSETS_DIR "${CMAKE_BINARY_DIR}/assets/audio")
set(_audio_sounds inventory_full music_loop tap refuse door success fail pharmacy pop tally)
set(_audio_outputs "")
foreach(_s IN LISTS _audio_sounds)
  set(_o "${AUDIO_ASSETS_DIR}/${_s}.ogg")
  add_custom_command(
    OUTPUT "${_o}"
    COMMAND "${CMAKE_COMMAND}" -DSOUND=${_s} "-DOUT=${_o}"
            "-DWORK=${CMAKE_BINARY_DIR}/audio_work/${_s}" "-DSOX=${SOX_EXECUTABLE}"
            -P "${CMAKE_CURRENT_LIST_FILE}"
    DEPENDS "${CMAKE_CURRENT_LIST_FILE}"
    COMMENT "Synthesising audio/${_s}.ogg"
    VERBATIM)
  list(APPEND _audio_outputs "${_o}")
endforeach()
add_custom_target(audio_assets ALL DEPENDS ${_audio_outputs})
