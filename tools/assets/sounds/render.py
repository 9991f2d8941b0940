"""Turns a recipe, a score or a spoken line into audio, and brings each to its loudness."""

import re
import subprocess

from tables import TableError, split_options

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
EFFECT_RATE = 44100
MUSIC_RATE = 32000

# The loudness of a sound's loudest 50 ms at level=0, and the most that any sample may reach, in dB of full scale.
SOUND_LOUDNESS = -17
VOICE_LOUDNESS = -17
PEAK_LIMIT = -3

TRIM_SILENT_END = "reverse silence 1 1s -62d fade q .005 reverse".split()
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise TableError(f"{command[0]} failed: {result.stderr.strip()}")
    return result.stdout + result.stderr


def sox(*arguments):
    # -R makes noise and dither the same in every build.
    return run("sox", "-R", *arguments)


def measure(path, statistic, *effects):
    return float(re.search(statistic + r" dB +(\S+)", sox(path, "-n", *effects, "stats"))[1])


def write_levelled(source, target, loudness, settings, *effects):
    # The ear, like a phone's speaker, makes little of the bass. The padding lets a click fill the meter's window.
    heard = measure(source, "RMS Pk", "highpass", "-1", 200, "pad", 0.3, 0.3)
    gain = min(loudness + float(settings.get("level", 0)) - heard, PEAK_LIMIT - measure(source, "Pk lev"))
    depth = ["-C", 4] if target.suffix == ".ogg" else ["-b", 16]
    sox(source, *depth, target, "gain", gain, *effects)


def frequency(note):
    """Of a note such as F#5 or Bb3, or of a plain number of hertz."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        return float(note)
    from_a4 = SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * int(match[3]) - 57
    return 440 * 2 ** (from_a4 / 12)


def fill_in(chain, values):
    return re.sub(r"\{([fd])(?:\*([\d.]+))?\}", lambda m: f"{values[m[1]] * float(m[2] or 1):.4f}", chain)


def recipe_chains(recipe, instruments):
    """One sox chain for each partial of each note."""
    chains = []
    for layer in recipe.split(" + "):
        (name, *notes), options = split_options(layer)
        if name not in instruments:
            raise TableError(f"there is no instrument named {name}")
        instrument = instruments[name]
        length = float(options.get("len", instrument.words[0]))
        for index, note in enumerate(notes * int(options.get("times", 1))):
            start = float(options.get("at", 0)) + index * float(options.get("step", 0))
            for chain in instrument.body.split(";"):
                # Turned well down at once, so that neither a filter nor the sum of the notes can clip.
                synth = re.sub(r"^\s*(synth \S+ \S+( [\d./]+)?)", r"\1 gain -24",
                               fill_in(chain, {"f": frequency(note), "d": length}))
                chains.append(f"{synth} gain {options.get('db', 0)} pad {start:.4f}")
    return chains


def render_effect(chains, settings, scratch, target):
    notes = []
    for index, chain in enumerate(chains):
        note = scratch / f"{index}.wav"
        sox("-r", EFFECT_RATE, "-n", note, *chain.split())
        notes += ["-v", 1, note]
    room = ["pad", 0, 1.5, "reverb", settings["room"], 60, 60, 0, 8, -5] if "room" in settings else []
    mix = scratch / "mix.wav"
    sox(*(["-m"] if len(chains) > 1 else []), *notes, mix, *room, "highpass", 45, "gain", "-n", -6, *TRIM_SILENT_END)
    write_levelled(mix, target, SOUND_LOUDNESS, settings)


def score_seconds(score):
    """Counts the bars of the first voice, so a score that loops is written out without repeat signs."""
    melody = re.split(r"^V:.*$", score, flags=re.M)[1]
    bars = sum(line.count("|") for line in melody.splitlines() if not line.startswith("%"))
    beats, unit = re.search(r"^M:(\d+)/(\d+)", score, re.M).groups()
    return bars * int(beats) * 4 / int(unit) * 60 / int(re.search(r"^Q:1/4=(\d+)", score, re.M)[1])


def render_score(score, settings, scratch, target):
    abc, midi, played, mix = (scratch / name for name in ("score.abc", "score.mid", "played.wav", "mix.wav"))
    abc.write_text(score, encoding="utf-8")
    complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", abc, "-o", midi), re.M)
    if complaints:
        raise TableError("; ".join(complaints))
    run("fluidsynth", "-niq", "-R", 0, "-C", 0, "-g", 0.3, "-r", MUSIC_RATE, "-O", "float", "-F", played,
        SOUND_FONT, midi)
    hall = ["pad", 0, 3, "highpass", 40, "treble", -3, "reverb", 45, 55, 80, 100, 12, -4, "gain", "-n", -6]
    if settings.get("isLoop") != "true":
        sox(played, mix, *hall, *TRIM_SILENT_END)
    else:
        # What rings on after the last bar is laid over the first, so the end runs into the start with no seam.
        whole, body, tail = (scratch / name for name in ("whole.wav", "body.wav", "tail.wav"))
        length = f"{round(score_seconds(score) * MUSIC_RATE)}s"
        sox(played, whole, *hall)
        sox(whole, body, "trim", 0, length)
        sox(whole, tail, "trim", length)
        sox("-m", body, tail, mix)
    write_levelled(mix, target, SOUND_LOUDNESS, settings)


def render_voice(line, settings, scratch, target):
    spoken, mix = scratch / "spoken.wav", scratch / "mix.wav"
    # A little higher and livelier than the voice's own manner, as suits a small owl.
    run("flite", "-voice", "slt", "--setf", "int_f0_target_mean=205", "--setf", "int_f0_target_stddev=32",
        "-t", line, "-o", spoken)
    # The lead-in is as long as the fade with which one line replaces another.
    sox(spoken, "-b", 32, mix, "gain", -9, "highpass", 110, "equalizer", 3200, "1q", 4, "gain", "-n", -6,
        "silence", 1, "1s", "-48d", "fade", "q", 0.005, "reverse", "silence", 1, "1s", "-48d", "fade", "q", 0.02,
        "reverse", "pad", 0.05, 0.08)
    write_levelled(mix, target, VOICE_LOUDNESS, settings)
