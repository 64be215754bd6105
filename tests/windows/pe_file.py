# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""Reads what a Windows program file says about itself: its subsystem, the DLLs it imports,
its resources, and from them the version record and the manifest. Python's standard
library alone, so the build's output can be checked on the machine that made it."""

import struct

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
SUBSYSTEM_GUI, SUBSYSTEM_CONSOLE = 2, 3


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        if self.data[:2] != b"MZ":
            raise ValueError(f"{path}: not a Windows program (no MZ header)")
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe : pe + 4] != b"PE\0\0":
            raise ValueError(f"{path}: no PE signature")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", self.data, pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", self.data, optional)[0]
        if magic != 0x20B:
            raise ValueError(f"{path}: not a 64-bit program")
        self.subsystem = struct.unpack_from("<H", self.data, optional + 68)[0]
        directories = optional + 112
        self._directories = [struct.unpack_from("<II", self.data, directories + 8 * i) for i in range(16)]
        self._sections = []
        table = optional + optional_size
        for i in range(sections):
            name, virtual_size, address, raw_size, raw_at = struct.unpack_from("<8sIIII", self.data, table + 40 * i)
            self._sections.append((address, max(virtual_size, raw_size), raw_at))

    def _offset(self, rva):
        for address, size, raw_at in self._sections:
            if address <= rva < address + size:
                return rva - address + raw_at
        raise ValueError(f"address {rva:#x} lies in no section")

    def _c_string(self, at):
        return self.data[at : self.data.index(b"\0", at)].decode("ascii")

    def imports(self):
        """The names of the DLLs the program imports, as written in it."""
        rva, size = self._directories[1]
        names = []
        at = self._offset(rva)
        while True:
            lookup, _, _, name, thunks = struct.unpack_from("<IIIII", self.data, at)
            if not (lookup or name or thunks):
                return names
            names.append(self._c_string(self._offset(name)))
            at += 20

    def resources(self, kind):
        """{(name or id, language): bytes} of the resources of one type."""
        rva, size = self._directories[2]
        if not rva:
            return {}
        base = self._offset(rva)

        def entries(at):
            named, numbered = struct.unpack_from("<HH", self.data, at + 12)
            for i in range(named + numbered):
                key, target = struct.unpack_from("<II", self.data, at + 16 + 8 * i)
                yield key, target

        found = {}
        for type_key, type_target in entries(base):
            if type_key != kind:
                continue
            for name_key, name_target in entries(base + (type_target & 0x7FFFFFFF)):
                for language, leaf in entries(base + (name_target & 0x7FFFFFFF)):
                    data_rva, data_size = struct.unpack_from("<II", self.data, base + leaf)
                    at = self._offset(data_rva)
                    found[(name_key, language)] = self.data[at : at + data_size]
        return found

    def version(self):
        """(file version, product version, {string name: value}) from the version record."""
        records = list(self.resources(RT_VERSION).values())
        if not records:
            raise ValueError("no version record")
        return parse_version_record(records[0])

    def manifest(self):
        records = list(self.resources(RT_MANIFEST).values())
        return records[0].decode("utf-8") if records else None


def _align(at):
    return (at + 3) & ~3


def _block(data, at):
    """One block of a version record: (its end, key, value bytes, where its children start)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    key_at = at + 6
    key_end = key_at
    while data[key_end : key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_at:key_end].decode("utf-16-le")
    value_at = _align(key_end + 2)
    value_size = value_length * 2 if kind == 1 else value_length
    return at + length, key, data[value_at : value_at + value_size], _align(value_at + value_size)


def _children(data, start, end):
    at = start
    while at < end:
        block_end, key, value, children = _block(data, at)
        yield key, value, children, block_end
        at = _align(block_end)


def parse_version_record(data):
    end, key, value, children = _block(data, 0)
    if key != "VS_VERSION_INFO":
        raise ValueError(f"version record named {key!r}")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIIIII", value)
    if signature != 0xFEEF04BD:
        raise ValueError("no fixed file information in the version record")

    def four(ms, ls):
        return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    strings = {}
    for child_key, _, child_start, child_end in _children(data, children, end):
        if child_key != "StringFileInfo":
            continue
        for _, _, table_start, table_end in _children(data, child_start, child_end):
            for name, text, _, _ in _children(data, table_start, table_end):
                strings[name] = text.decode("utf-16-le").rstrip("\0")
    return four(file_ms, file_ls), four(product_ms, product_ls), strings
