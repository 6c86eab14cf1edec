#!/usr/bin/env python3
"""Writes a string file (.lsf) and a lang.id for a language of the programs.

A string file is a little-endian int32 count followed by that many pairs of (int32 length,
English text) and (int32 length, translation), with no terminators. Translations come from a
UTF-8 text file of lines "English<TAB>translation", written in the Windows-1252 code page.
"""
import argparse
import struct


def read_translations(path):
    pairs = []
    if path:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if line and not line.startswith("#"):
                    english, translation = line.split("\t", 1)
                    pairs.append((english.encode("cp1252"), translation.encode("cp1252")))
    return pairs


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--string-file", required=True)
    parser.add_argument("--translations")
    parser.add_argument("--language-id", type=int)
    parser.add_argument("--id-file")
    args = parser.parse_args()

    pairs = read_translations(args.translations)
    with open(args.string_file, "wb") as f:
        f.write(struct.pack("<i", len(pairs)))
        for english, translation in pairs:
            f.write(struct.pack("<i", len(english)) + english)
            f.write(struct.pack("<i", len(translation)) + translation)
    if args.id_file:
        with open(args.id_file, "wb") as f:
            f.write(struct.pack("<i", args.language_id))


if __name__ == "__main__":
    main()
