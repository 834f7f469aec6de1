#!/usr/bin/env python3
"""Writes the damaged settings files of regressions/profile/ that are too regular to keep by hand.

Each holds a few ordinary keys around the damage, as a user's profile would. Values in
"@Variant(" are QDataStream bytes (version 4.0) escaped as Qt's INI writer escapes them.
"""
import os
import random

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "regressions", "profile")

LIST_OF_ONE = r"\0\0\0\t\0\0\0\x1"          # a QVariantList holding one item
EMPTY_LIST = r"\0\0\0\t\0\0\0\0"
MAP_OF_ONE = r"\0\0\0\b\0\0\0\x1\0\0\0\0"   # a QVariantMap: one item under an empty key
VARIANT = r"\0\0\0)"                        # a QVariant holding a QVariant


def profile(damage):
    return ("[General]\nBefore=kept\n[Settings]\nDocumentFolder=/home/jo/Documents\n"
            "[PrinterConfig]\n" + damage + "\nPrinterName=Office Laser 4\n").encode("latin-1")


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(data)


write("profile-lists-nested-30000-deep.conf",
      profile("Deep=@Variant(" + LIST_OF_ONE * 30000 + EMPTY_LIST + ")"))
write("profile-maps-nested-8000-deep.conf",
      profile("Deep=@Variant(" + MAP_OF_ONE * 8000 + EMPTY_LIST + ")"))
write("profile-variants-nested-20000-deep.conf",
      profile("Deep=@Variant(" + VARIANT * 20000 + r"\0\0\0\x2\0\0\0\x1)"))
write("profile-datetime-lists-nested-10000-deep.conf",
      profile("Deep=@DateTime(" + r"\0\0\0\t\0\0\0\0\x1" * 10000 + ")"))
write("profile-list-claims-4g-items.conf",
      profile(r"Deep=@Variant(\0\0\0\t\xff\xff\xff\xff\0\0\0\x2)"))
write("profile-commas-64k.conf", profile("Commas=" + "," * 65536))
write("profile-nul-bytes.conf", profile("Nul=a\0b\0\0c\n\0\0=\0"))
write("profile-open-quote.conf", profile('Open="never closed'))
rng = random.Random(20250115)
write("profile-random-bytes.conf", profile("") + bytes(rng.randrange(256) for _ in range(4096)))
