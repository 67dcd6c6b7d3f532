#!/usr/bin/env python3
"""Translation books: plain-text tables of translations that fill the .ts files.

A book lists, per context, each source text once with its translations below it:

    @@ ChatWindow
    &Send
      de: &Senden
      fr: &Envoyer
    %Ln member(s)
      de: %Ln Mitglied | %Ln Mitglieder

A source line starts at the first column; "\\n" in a source or translation stands for
a line feed; plural forms are separated by " | ". A source with a disambiguation is
written "source #= disambiguation". Lines starting with "#" are comments.

  book.py apply BOOK...        fill data/translations/*.ts from the books (then run the
                               update_translations target so lupdate writes them back
                               in its own form)
  book.py export LANG... [--all]  print a book of the translations the .ts files hold
                               (--all also lists untranslated texts with no translation)
  book.py todo LANG...         print the texts still unfinished in any of the languages
  book.py same LANG            translate every unfinished text that has no plural forms
                               into itself (the source language's own file)
"""

import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TS_DIR = os.path.join(ROOT, "data", "translations")


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n")


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append("\n" if nxt == "n" else nxt)
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def key_of(source, comment):
    return (source, comment or "")


def read_book(path):
    """Returns {(context, source, comment): {language: [forms]}}."""
    entries = {}
    context = None
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            where = f"{path}:{number}"
            if line.startswith("@@ "):
                context = line[3:].strip()
                current = None
            elif line.startswith("  "):
                if current is None:
                    sys.exit(f"{where}: translation without a source")
                language, sep, text = line.strip(" ").partition(": ")
                if not sep:
                    if line.strip().endswith(":"):
                        language, text = line.strip()[:-1], ""
                    else:
                        sys.exit(f"{where}: expected 'language: text'")
                forms = [unescape(t) for t in text.split(" | ")]
                if language in entries[current]:
                    sys.exit(f"{where}: {language} given twice")
                entries[current][language] = forms
            else:
                if context is None:
                    sys.exit(f"{where}: source before any '@@ context'")
                source, _, comment = line.partition(" #= ")
                current = (context, unescape(source), unescape(comment))
                entries.setdefault(current, {})
    return entries


def ts_files(languages=None):
    for name in sorted(os.listdir(TS_DIR)):
        if not (name.startswith("quillor_") and name.endswith(".ts")):
            continue
        language = name[len("quillor_"):-3]
        if languages is None or language in languages:
            yield language, os.path.join(TS_DIR, name)


def messages(tree):
    for context in tree.getroot().iter("context"):
        cname = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            comment = message.findtext("comment") or ""
            yield cname, source, comment, message


def apply(books):
    table = {}
    for book in books:
        for key, translations in read_book(book).items():
            table.setdefault(key, {}).update(translations)
    used = set()
    for language, path in ts_files():
        tree = ET.parse(path)
        changed = False
        for cname, source, comment, message in messages(tree):
            key = (cname, source, comment)
            forms = table.get(key, {}).get(language)
            if forms is None:
                continue
            used.add((key, language))
            translation = message.find("translation")
            for child in list(translation):
                translation.remove(child)
            translation.text = None
            if message.get("numerus") == "yes":
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                if len(forms) != 1:
                    sys.exit(f"{language}: {cname}: {source!r} is not a plural text")
                translation.text = forms[0]
            translation.attrib.pop("type", None)
            changed = True
        if changed:
            tree.write(path, encoding="utf-8", xml_declaration=True)
    stale = sorted({(k, lang) for k, ts in table.items() for lang in ts if (k, lang) not in used
                    and os.path.exists(os.path.join(TS_DIR, f"quillor_{lang}.ts"))})
    for (cname, source, comment), language in stale:
        print(f"not in the sources: {language} {cname}: {escape(source)}", file=sys.stderr)


def same(language):
    for _, path in ts_files({language}):
        tree = ET.parse(path)
        for cname, source, comment, message in messages(tree):
            translation = message.find("translation")
            if translation.get("type") == "unfinished" and message.get("numerus") != "yes":
                translation.text = source
                translation.attrib.pop("type", None)
        tree.write(path, encoding="utf-8", xml_declaration=True)


def export(languages, everything):
    book = {}
    order = []
    for language, path in ts_files(set(languages)):
        for cname, source, comment, message in messages(ET.parse(path)):
            key = (cname, source, comment)
            if key not in book:
                book[key] = {}
                order.append(key)
            translation = message.find("translation")
            if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            book[key][language] = forms
    write_book(order, book, languages, everything)


def todo(languages):
    book, order = {}, []
    for language, path in ts_files(set(languages)):
        for cname, source, comment, message in messages(ET.parse(path)):
            if message.find("translation").get("type") == "unfinished":
                key = (cname, source, comment)
                if key not in book:
                    book[key] = {}
                    order.append(key)
    write_book(order, book, languages, True)


def write_book(order, book, languages, everything):
    last = None
    for key in order:
        cname, source, comment = key
        translations = book[key]
        if not translations and not everything:
            continue
        if cname != last:
            print(f"\n@@ {cname}")
            last = cname
        print(escape(source) + (f" #= {escape(comment)}" if comment else ""))
        for language in languages:
            if language in translations:
                print(f"  {language}: " + " | ".join(escape(f) for f in translations[language]))


def main(argv):
    if len(argv) < 2 or argv[1] not in ("apply", "export", "todo", "same"):
        sys.exit(__doc__)
    if argv[1] == "apply":
        apply(argv[2:])
    elif argv[1] == "export":
        args = [a for a in argv[2:] if a != "--all"]
        export(args, "--all" in argv)
    elif argv[1] == "same":
        same(argv[2])
    else:
        todo(argv[2:])


if __name__ == "__main__":
    main(sys.argv)
