"""Builds the XML text libraries from the terse sources that each feature keeps for itself.

The source forms are described in docs/texts.md. A library that was imported from the authoring spreadsheet lies in
content/ as XML under its resource path; its entries are merged with those of the sources.
"""

import re
import xml.etree.ElementTree as xml
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

LANGUAGES = {"en": "English", "es": "Spanish", "de": "German", "fr": "French", "nl": "Dutch", "pt": "Portuguese",
             "hi": "Hinglish"}
SENTENCE_ATTRIBUTES = {"icon": "Icon", "background": "IconBackground", "animation": "GuardianAnimation"}

HEADER = re.compile(r"\[([^\]\s]+)\](.*)")
LINE = re.compile(r"(\s*)([^\s:]+):(?: (.*))?")


class SourceError(Exception):
    """A mistake in a source file; the message starts with its file and line."""


@dataclass
class Text:
    """A `name: English` line with the indented lines under it."""
    place: str
    name: str
    values: dict


@dataclass
class Section:
    """A `[key] option option=value` line with the texts under it."""
    place: str
    key: str
    options: dict
    texts: list = field(default_factory=list)

    def named(self, name):
        return [text for text in self.texts if text.name == name]

    def one(self, name):
        if len(self.named(name)) != 1:
            raise SourceError(f"{self.place}: '{self.key}' needs exactly one '{name}'")
        return self.named(name)[0]

    def allow(self, options, names):
        unknown = (self.options.keys() - set(options)) | ({text.name for text in self.texts} - set(names))
        if unknown:
            raise SourceError(f"{self.place}: '{self.key}' cannot have '{min(unknown)}'")


def parse(path):
    """Returns the file's sections; the first has no key and holds the texts above any header."""
    sections = [Section(f"{path}:1", "", {})]
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        place, line = f"{path}:{number}", line.rstrip()
        if not line or line.lstrip().startswith("#"):
            continue
        if header := HEADER.fullmatch(line):
            options = dict(word.partition("=")[::2] for word in header[2].split())
            sections.append(Section(place, header[1], options))
        elif match := LINE.fullmatch(line):
            add_line(sections[-1].texts, place, bool(match[1]), match[2], (match[3] or "").replace("\\n", "\n"))
        else:
            raise SourceError(f"{place}: expected 'name: text' or '[key]'")
    return sections


def add_line(texts, place, indented, name, value):
    if not indented:
        texts.append(Text(place, name, {"en": value}))
    elif not texts or (name not in LANGUAGES and name not in SENTENCE_ATTRIBUTES):
        raise SourceError(f"{place}: '{name}' is not a language of a text above it")
    elif name in texts[-1].values:
        raise SourceError(f"{place}: '{name}' is given twice")
    else:
        texts[-1].values[name] = value


def keyed_sections(path):
    loose, *sections = parse(path)
    if loose.texts:
        raise SourceError(f"{loose.texts[0].place}: expected a '[key]' line first")
    return sections


def add_translations(parent, tag, text, keep_empty=False):
    element = xml.SubElement(parent, tag)
    for code, language in LANGUAGES.items():
        if keep_empty or text.values.get(code):
            xml.SubElement(element, "Translation", Language=language, Value=text.values.get(code, ""))


def add_sentences(entry, tag, section):
    sentences = xml.SubElement(entry, "Sentences")
    for text in section.named("say"):
        attributes = {name: text.values[word] for word, name in SENTENCE_ATTRIBUTES.items() if word in text.values}
        add_translations(xml.SubElement(sentences, tag, attributes), "Text", text)


def read_texts(path):
    for text in (text for section in parse(path) for text in section.texts):
        entry = xml.Element("LocalizationMap")
        xml.SubElement(entry, "Key").text = text.name
        add_translations(entry, "Translations", text, keep_empty=True)
        yield text.place, entry


def read_dialogs(path):
    for section in keyed_sections(path):
        section.allow(["question", "teleport"], ["greeting", "say"])
        entry = xml.Element("DialogModel", DialogKey=section.key,
                            TeleportToElevator=str("teleport" in section.options).lower(),
                            IsQuestion=str("question" in section.options).lower())
        if section.named("greeting"):
            add_translations(entry, "Greeting", section.one("greeting"))
        add_sentences(entry, "DialogSentence", section)
        yield section.place, entry


def read_exercises(path):
    for section in keyed_sections(path):
        section.allow([], ["say"])
        entry = xml.Element("ExerciseDialogModel", ExerciseKey=section.key)
        add_sentences(entry, "ExerciseDialogSentence", section)
        yield section.place, entry


def read_pages(path, old=False):
    """Both page libraries hold the same pages, so no answer is lost; the old one asks only the short question."""
    for section in keyed_sections(path):
        section.allow(["phase", "block"], ["title", "short", "question"])
        entry = xml.Element("PageMetaModel", PageKey=section.key, PhaseKey=section.options.get("phase", ""),
                            BlockKey=section.options.get("block", ""))
        short = section.one("short")
        plain = Text(short.place, short.name, {code: value.replace("*", "") for code, value in short.values.items()})
        add_translations(entry, "Title", section.one("title"))
        add_translations(entry, "ShortQuestion", short)
        add_translations(entry, "Question", plain if old else section.one("question"))
        yield section.place, entry


@dataclass
class Library:
    resource: str
    suffix: str
    root: str
    entries: str
    key: str
    read: Callable

    @property
    def file(self):
        return Path(f"{self.resource}.xml")

    def is_made_from(self, relative_path):
        return relative_path.suffix == self.suffix or relative_path == self.file


LIBRARIES = [
    Library("Localization/localization", ".texts", "LocalizationModel", "LocalizationMaps", "Key", read_texts),
    Library("Dialogs/dialog-library", ".dialogs", "DialogLibraryModel", "DialogModels", "DialogKey", read_dialogs),
    Library("Dialogs/wisdom-dialog-library", ".wisdoms", "WisdomDialogLibraryModel", "DialogModels", "DialogKey",
            read_dialogs),
    Library("Quests/quest-dialog-library", ".quests", "QuestLibraryModel", "DialogModels", "DialogKey", read_dialogs),
    Library("Localization/exercises", ".exercises", "ExerciseDialogLibraryModel", "ExerciseDialogModels",
            "ExerciseKey", read_exercises),
    Library("Pages/page-meta-library", ".pages", "PageMetaLibraryModel", "PageMetaModels", "PageKey", read_pages),
    Library("Pages/old-page-meta-library", ".pages", "PageMetaLibraryModel", "PageMetaModels", "PageKey",
            lambda path: read_pages(path, old=True)),
]


def read_entries(library, sources):
    for path in sources:
        if path.suffix == library.suffix:
            yield from library.read(path)
        else:
            yield from ((path, entry) for entry in xml.parse(path).findall(f"{library.entries}/*"))


def build(library, sources):
    """Returns the bytes of the library's file. Raises SourceError."""
    root = xml.Element(library.root, {"xmlns:xsi": "http://www.w3.org/2001/XMLSchema-instance",
                                      "xmlns:xsd": "http://www.w3.org/2001/XMLSchema"})
    entries = xml.SubElement(root, library.entries)
    places = {}
    for place, entry in read_entries(library, sources):
        key = entry.get(library.key) or entry.findtext(library.key)
        if key in places:
            raise SourceError(f"{place}: '{key}' is already defined at {places[key]}")
        places[key] = place
        entries.append(entry)
    xml.indent(root)
    text = '<?xml version="1.0" encoding="utf-8"?>\n' + xml.tostring(root, encoding="unicode") + "\n"
    return text.encode("utf-8-sig")
