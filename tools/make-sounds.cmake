# Makes the app's own sounds with sox: the game effects, the two game music loops, the on-screen
# keyboard's click and the lesson's motivation fanfares. Run as: cmake -DSOX=/usr/bin/sox -DOUT=<assets>/Audio -P make-sounds.cmake
# Each entry: resource path below OUT, then the sox synthesis arguments (";"-separated chains are
# joined with sox's ":" so that they play one after another).

if(NOT SOX OR NOT OUT)
  message(FATAL_ERROR "make-sounds.cmake needs -DSOX=... and -DOUT=...")
endif()

function(make_sound name)
  set(file ${OUT}/${name}.wav)
  get_filename_component(folder ${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${SOX} -q -n -r 22050 -c 1 -b 16 ${file} ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "sox could not make ${name}")
  endif()
endfunction()

# Effects of the game engine's folder, played by name.
make_sound(Games/GameCorrect synth 0.09 sine 784 vol 0.5 : synth 0.22 sine 1175 fade q 0 0.22 0.15 vol 0.5)
make_sound(Games/Incorrect synth 0.35 square 233-117 fade q 0.01 0.35 0.2 vol 0.25)
make_sound(Games/InCorrect synth 0.35 square 233-117 fade q 0.01 0.35 0.2 vol 0.25)
make_sound(Games/GameStart synth 0.1 sine 523 vol 0.5 : synth 0.1 sine 659 vol 0.5 : synth 0.25 sine 784 fade q 0 0.25 0.2 vol 0.5)
make_sound(Games/ScoreIncrease synth 0.3 square 600-1400 fade q 0.01 0.3 0.1 vol 0.2)
make_sound(Games/OnResults synth 0.15 sine 523 vol 0.5 : synth 0.15 sine 784 vol 0.5 : synth 0.5 sine 1047 fade q 0 0.5 0.4 vol 0.5)
make_sound(Games/Pause synth 0.12 sine 440-330 fade q 0.01 0.12 0.05 vol 0.4)
make_sound(Games/Balloon/BalloonPop synth 0.07 pinknoise fade q 0 0.07 0.06 vol 0.6)
make_sound(Games/Plane/planeSound synth 0.6 pinknoise fade q 0.2 0.6 0.3 vol 0.15 lowpass 900)
make_sound(Games/Plane/PlaneHum synth 2 brownnoise vol 0.1 lowpass 400)
make_sound(Games/Devozu/quakeRockDestroyed synth 0.4 brownnoise fade q 0.01 0.4 0.3 vol 0.6 lowpass 300)
make_sound(Games/DuvodUvada/CorrectNut synth 0.05 pinknoise fade q 0 0.05 0.04 vol 0.7 : synth 0.12 sine 660-990 fade q 0 0.12 0.1 vol 0.4)
make_sound(Games/DuvodUvada/IncorrectNut synth 0.18 brownnoise fade q 0.005 0.18 0.15 vol 0.7 lowpass 500)
make_sound(Games/Vururazi/SpaceShipLOW synth 2 sawtooth 70 lowpass 400 tremolo 3 40 vol 0.25)
make_sound(Games/Rozezuz/Ricochet synth 0.25 whitenoise fade q 0 0.25 0.2 vol 0.4 highpass 1500 : synth 0.2 sine 2400-900 fade q 0 0.2 0.15 vol 0.2)
make_sound(Games/Rozezuz/TinHit synth 0.3 square 1320 fade q 0 0.3 0.28 vol 0.25 : synth 0.15 pinknoise fade q 0 0.15 0.1 vol 0.2)
make_sound(Games/Basketball/basketball_01 synth 0.18 sine 110-70 fade q 0 0.18 0.15 vol 0.8)
make_sound(Games/Basketball/basketball_02 synth 0.16 sine 130-80 fade q 0 0.16 0.13 vol 0.8)
make_sound(Games/Divez/BubbleSound synth 0.12 sine 500-900 fade q 0.01 0.12 0.08 vol 0.15 : synth 0.3 sine 300 vol 0 : synth 0.1 sine 600-1000 fade q 0.01 0.1 0.07 vol 0.12 : synth 0.5 sine 300 vol 0)
make_sound(Games/Domino/dominoSound synth 0.05 brownnoise fade q 0 0.05 0.04 vol 0.7 : synth 0.08 brownnoise fade q 0 0.08 0.07 vol 0.5)
make_sound(Games/WordTap/WordTapHand synth 0.1 sine 300-900 fade q 0.01 0.1 0.05 vol 0.5)
make_sound(Games/WordSearch/TileMove synth 0.04 triangle 660 fade q 0 0.04 0.03 vol 0.4)
make_sound(Games/WordSearch/TileReveal synth 0.12 sine 988 fade q 0 0.12 0.1 vol 0.4)
make_sound(Games/WordSearch/Reveal synth 0.6 sine 400-1600 fade q 0.02 0.6 0.3 vol 0.4)
make_sound(Games/Racer/BlowUp synth 0.6 brownnoise fade q 0 0.6 0.5 vol 0.8 : synth 0.3 pinknoise fade q 0 0.3 0.28 vol 0.4)
make_sound(Games/Sparky/elePlug synth 0.06 square 1200 vol 0.3 : synth 0.18 sine 880-1760 fade q 0 0.18 0.12 vol 0.4)
make_sound(Games/Sparky/eleBadSpark synth 0.3 whitenoise lowpass 3000 tremolo 30 90 fade q 0.01 0.3 0.2 vol 0.4)
make_sound(Games/Rocky/Boom synth 0.6 brownnoise fade q 0.01 0.6 0.5 vol 0.7)

# The two music loops: a plucked line over eight beats, each a whole number of beats long so that
# it loops without a gap.
make_sound(Games/GameBG1
  synth 0.25 pluck C4 : synth 0.25 pluck E4 : synth 0.25 pluck G4 : synth 0.25 pluck E4
  : synth 0.25 pluck F4 : synth 0.25 pluck A4 : synth 0.25 pluck C5 : synth 0.25 pluck A4
  : synth 0.25 pluck G4 : synth 0.25 pluck B4 : synth 0.25 pluck D5 : synth 0.25 pluck B4
  : synth 0.25 pluck C5 : synth 0.25 pluck G4 : synth 0.25 pluck E4 : synth 0.25 pluck G4)
make_sound(Games/GameBG2
  synth 0.25 pluck A3 : synth 0.25 pluck C4 : synth 0.25 pluck E4 : synth 0.25 pluck A4
  : synth 0.25 pluck G3 : synth 0.25 pluck B3 : synth 0.25 pluck D4 : synth 0.25 pluck G4
  : synth 0.25 pluck F3 : synth 0.25 pluck A3 : synth 0.25 pluck C4 : synth 0.25 pluck F4
  : synth 0.25 pluck E3 : synth 0.25 pluck G3 : synth 0.25 pluck B3 : synth 0.25 pluck E4)

# The on-screen keyboard's key click.
make_sound(UI/KeyboardClick synth 0.02 whitenoise vol 0.3 highpass 2000 fade q 0 0.02 0.015)

# The lesson's motivation pop-up: a rising fanfare per entry.
make_sound(Lesson/Motivation0 synth 0.12 sine 523 vol 0.5 : synth 0.12 sine 659 vol 0.5 : synth 0.4 sine 784 fade q 0 0.4 0.3 vol 0.5)
make_sound(Lesson/Motivation1 synth 0.1 triangle 587 vol 0.5 : synth 0.1 triangle 740 vol 0.5 : synth 0.1 triangle 880 vol 0.5 : synth 0.4 triangle 1175 fade q 0 0.4 0.3 vol 0.5)
make_sound(Lesson/Motivation2 synth 0.14 sine 392 vol 0.5 : synth 0.14 sine 523 vol 0.5 : synth 0.45 sine 659 fade q 0 0.45 0.35 vol 0.5)
make_sound(Lesson/Motivation3 synth 0.1 sine 659 vol 0.5 : synth 0.1 sine 784 vol 0.5 : synth 0.1 sine 988 vol 0.5 : synth 0.5 sine 1319 fade q 0 0.5 0.4 vol 0.5)
