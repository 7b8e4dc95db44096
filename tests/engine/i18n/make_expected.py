#!/usr/bin/env python3
"""Expected drawing-order code points for RtlTextTest, worked out without ICU.

Joining follows the Unicode joining types (dual-joining letters connect on both
sides, right-joining ones such as alef, dal, reh and waw only to the letter
before them); each form is looked up by its Unicode character name ("ARABIC
LETTER BEH INITIAL FORM"), lam followed by an alef becomes the LAM WITH ALEF
ligature, and the line is reversed for an all-Arabic run (a Latin or digit run
inside keeps its own order). Run it and compare with the table in the test.
"""
import unicodedata as ud

RIGHT_JOINING = set("اأإآدذرزوؤة")
ALEFS = {"ا": "ALEF", "أ": "ALEF WITH HAMZA ABOVE", "إ": "ALEF WITH HAMZA BELOW", "آ": "ALEF WITH MADDA ABOVE"}
TASHKEEL = {chr(c) for c in range(0x064B, 0x0660)} | {"\u0670"}


def is_arabic_letter(ch):
    return ud.name(ch, "").startswith("ARABIC LETTER")


def joins_next(ch):
    return is_arabic_letter(ch) and ch not in RIGHT_JOINING


def letter_name(ch):
    return ud.name(ch)[len("ARABIC LETTER "):]


def shape(word):
    # Lam-alef first: the pair is one right-joining unit.
    units = []
    i = 0
    while i < len(word):
        if word[i] == "ل" and i + 1 < len(word) and word[i + 1] in ALEFS:
            units.append(("LAMALEF", word[i + 1]))
            i += 2
        else:
            units.append(("CHAR", word[i]))
            i += 1
    out = []
    for k, (kind, ch) in enumerate(units):
        prev = units[k - 1] if k > 0 else None
        nxt = units[k + 1] if k + 1 < len(units) else None
        prev_joins = prev is not None and prev[0] == "CHAR" and joins_next(prev[1])
        if kind == "LAMALEF":
            form = "FINAL" if prev_joins else "ISOLATED"
            out.append(ud.lookup("ARABIC LIGATURE LAM WITH " + ALEFS[ch] + " " + form + " FORM"))
            continue
        if not is_arabic_letter(ch):
            out.append(ch)
            continue
        next_joins = ch not in RIGHT_JOINING and nxt is not None and (
            nxt[0] == "LAMALEF" or is_arabic_letter(nxt[1]))
        form = {(False, False): "ISOLATED", (True, False): "FINAL", (False, True): "INITIAL",
                (True, True): "MEDIAL"}[(prev_joins, next_joins)]
        out.append(ud.lookup("ARABIC LETTER " + letter_name(ch) + " " + form + " FORM"))
    return out


def visual(text):
    """Arabic words reversed; a run of Latin letters, digits and the spaces inside it kept in order."""
    text = "".join(c for c in text if c not in TASHKEEL)
    shaped = []
    for word in text.split(" "):
        shaped.append(shape(word))
    # Runs of words: each word is Arabic or not; the sentence reads right to left.
    runs = []
    for w in shaped:
        arabic = any(ud.name(c, "").startswith("ARABIC") for c in w)
        if runs and not arabic and not runs[-1][0]:
            runs[-1][1].append(w)
        else:
            runs.append((arabic, [w]))
    out = []
    for arabic, words in reversed(runs):
        if out:
            out.append(" ")
        if arabic:
            out.extend(reversed(words[0]))
        else:
            out.extend(" ".join("".join(w) for w in words))
    return out


for text in ["سلام", "مرحبا", "لا", "كَتَبَ", "المستوى 5", "لديك 120 قطعة", "مستوى Level 5", "الآن"]:
    print(text, "->", " ".join("%04X" % ord(c) if ord(c) > 0x7F else repr(c) for c in visual(text)))
