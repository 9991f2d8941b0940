#!/usr/bin/python3
"""Makes the game's two word lists from SCOWL and our own amendments: upper case, one word a line.

The playable list puts SCOWL's commoner sizes first, and within a size the longer words first, so that of two words that
score alike, the search for hints meets the one a player is likelier to know first. The answers are sorted."""

import argparse
import re
from pathlib import Path

PLAYABLE_SIZE = 80
FAMILIAR_SIZE = 35
ANSWER_LENGTH = 5
# The spellings of American, British, Canadian and Australian English; each first variant list holds spellings that
# are as common as the standard ones.
PLAYABLE_SPELLINGS = ("english", "american", "variant_1", "british", "british_z", "british_variant_1", "canadian",
                      "canadian_variant_1", "australian", "australian_variant_1")
ANSWER_SPELLINGS = ("english", "american")


def read_scowl(folder, spellings, max_size):
    """The common words (no names, abbreviations or accents) of two to eight letters, each with the smallest SCOWL
    size that holds it."""
    words = {}
    for spelling in spellings:
        for path in folder.glob(f"{spelling}-words.*"):
            size = int(path.suffix[1:])
            if size <= max_size:
                for word in re.findall(r"^[a-z]{2,8}$", path.read_text("latin-1"), re.MULTILINE):
                    words[word] = min(size, words.get(word, size))
    if not words:
        raise SystemExit(f"No word lists in {folder}: is the package scowl installed?")
    return words


def read_amendment(path):
    return set(re.sub(r"#.*", "", path.read_text()).split())


def playable_words(scowl, sources):
    """Each word with its SCOWL size; our own additions that SCOWL lacks count as the rarest."""
    sizes = read_scowl(scowl, PLAYABLE_SPELLINGS, PLAYABLE_SIZE)
    never = read_amendment(sources / "never.txt")
    never |= {word + "s" for word in never} | {word + "es" for word in never if word[-1] in "osz"}
    words = {word: size for word, size in sizes.items()
             if len(word) > 2 and re.search("[aeiouy]", word) and word not in never}
    for word in read_amendment(sources / "two-letter.txt") | read_amendment(sources / "always.txt"):
        words[word] = sizes.get(word, PLAYABLE_SIZE)
    return words


def is_inflected(word, words):
    """True for a plain plural or past tense."""
    if word.endswith("s") and not word.endswith("ss"):
        return not word.endswith("us") or word[:-1] in words
    return word.endswith("ed") and not word.endswith("eed")


def answer_words(scowl, sources, playable):
    familiar = read_scowl(scowl, ANSWER_SPELLINGS, FAMILIAR_SIZE).keys() & playable.keys()
    answers = {word for word in familiar if len(word) == ANSWER_LENGTH and not is_inflected(word, familiar)}
    return answers - read_amendment(sources / "not-answers.txt")


def write_list(path, words):
    path.write_text("".join(word.upper() + "\n" for word in words))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("scowl", type=Path, help="the folder of SCOWL's lists")
    parser.add_argument("sources", type=Path, help="the folder of our amendments")
    parser.add_argument("output", type=Path)
    options = parser.parse_args()

    playable = playable_words(options.scowl, options.sources)
    options.output.mkdir(parents=True, exist_ok=True)
    write_list(options.output / "DefaultWords.txt",
               sorted(playable, key=lambda word: (playable[word], -len(word), word)))
    write_list(options.output / "WordGuessAnswers.txt", sorted(answer_words(options.scowl, options.sources, playable)))


if __name__ == "__main__":
    main()
