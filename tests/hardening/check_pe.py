#!/usr/bin/env python3
"""Reads a built Windows program, without running it, as Windows' loader and Microsoft's binary
analysers read it: the manifest embedded as a resource, and the loader's flags.

    check_pe.py PROGRAM.exe

Windows refuses to start a program whose own manifest is malformed or names another processor
than its image ("side-by-side configuration is incorrect"); Wine checks neither, so a test under
Wine cannot show it. Every finding is printed; the exit status is 1 if any is wrong.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

import pefile

ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"

# The manifest architecture that each image machine needs.
ARCHITECTURE_OF_MACHINE = {
    pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]: "x86",
    pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"]: "amd64",
}
# The operating systems a compatibility section may name, Vista to Windows 11.
KNOWN_OPERATING_SYSTEMS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
}
DPI_AWARE_VALUES = {"true", "false", "true/pm", "per monitor"}
DPI_AWARENESS_VALUES = {"unaware", "system", "permonitor", "permonitorv2"}
EXECUTION_LEVELS = {"asInvoker", "highestAvailable", "requireAdministrator"}

failures = []


def check(what, ok, detail=""):
    print(("ok: " if ok else "WRONG: ") + what + (f" ({detail})" if detail else ""))
    if not ok:
        failures.append(what)


def embedded_manifest(pe):
    """The RT_MANIFEST resource with id 1, the one the loader reads for a program."""
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return None
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != pefile.RESOURCE_TYPE["RT_MANIFEST"]:
            continue
        for name in kind.directory.entries:
            if name.id != 1:
                continue
            for language in name.directory.entries:
                data = language.data.struct
                return pe.get_data(data.OffsetToData, data.Size)
    return None


def check_manifest(pe, machine):
    text = embedded_manifest(pe)
    check("a manifest resource (RT_MANIFEST, id 1)", text is not None)
    if text is None:
        return
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        check("the manifest is well-formed XML", False, str(error))
        return
    check("the manifest is well-formed XML", True)
    check("its root is an asm.v1 assembly, version 1.0",
          root.tag == f"{{{ASM_V1}}}assembly" and root.get("manifestVersion") == "1.0")

    identity = root.find(f"{{{ASM_V1}}}assemblyIdentity")
    check("it has an assemblyIdentity", identity is not None)
    if identity is not None:
        wanted = ARCHITECTURE_OF_MACHINE.get(machine)
        architecture = identity.get("processorArchitecture")
        check("its processorArchitecture matches the image's machine",
              wanted is not None and architecture == wanted,
              f"manifest {architecture}, image needs {wanted}")
        check("its identity is of type win32", identity.get("type") == "win32")
        check("its identity has a name", bool(identity.get("name")))
        version = identity.get("version") or ""
        check("its version has four numbers", re.fullmatch(r"\d+(\.\d+){3}", version) is not None,
              version)

    systems = [os.get("Id") for os in root.iter(f"{{{COMPATIBILITY}}}supportedOS")]
    check("it names supported systems, all known ones",
          bool(systems) and all(s in KNOWN_OPERATING_SYSTEMS for s in systems), str(systems))
    check("Windows 10 and 11 among them", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" in systems)

    settings = root.find(f"{{{ASM_V3}}}application/{{{ASM_V3}}}windowsSettings")
    aware = settings.find(f"{{{SETTINGS_2005}}}dpiAware") if settings is not None else None
    awareness = settings.find(f"{{{SETTINGS_2016}}}dpiAwareness") if settings is not None else None
    aware_text = (aware.text or "").strip().lower() if aware is not None else None
    check("dpiAware is a value Windows knows", aware_text in DPI_AWARE_VALUES, str(aware_text))
    values = ([v.strip().lower() for v in (awareness.text or "").split(",")]
              if awareness is not None else [])
    check("dpiAwareness lists values Windows knows",
          bool(values) and all(v in DPI_AWARENESS_VALUES for v in values), str(values))

    level = root.find(f"{{{ASM_V3}}}trustInfo/{{{ASM_V3}}}security/{{{ASM_V3}}}requestedPrivileges"
                      f"/{{{ASM_V3}}}requestedExecutionLevel")
    check("it has a requestedExecutionLevel", level is not None)
    if level is not None:
        check("the level is one Windows knows", level.get("level") in EXECUTION_LEVELS,
              level.get("level"))
        # uiAccess="true" only starts for a signed program in a protected folder.
        check("uiAccess is false", level.get("uiAccess", "false") == "false")


def check_loader_flags(pe, machine):
    flags = pe.OPTIONAL_HEADER.DllCharacteristics
    has = lambda name: flags & pefile.DLL_CHARACTERISTICS[name] != 0
    is_64bit = machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"]
    check("ASLR (DYNAMIC_BASE)", has("IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE"))
    # ASLR needs relocations to move the image; a stripped table leaves it where it was linked.
    relocations = pe.OPTIONAL_HEADER.DATA_DIRECTORY[
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]]
    check("a relocation table, so that ASLR can move the image", relocations.Size > 0)
    if is_64bit:
        check("high-entropy ASLR (HIGH_ENTROPY_VA)", has("IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA"))
    check("DEP (NX_COMPAT)", has("IMAGE_DLLCHARACTERISTICS_NX_COMPAT"))
    if not is_64bit:
        config = getattr(pe, "DIRECTORY_ENTRY_LOAD_CONFIG", None)
        safe_seh = config is not None and getattr(config.struct, "SEHandlerTable", 0) != 0
        check("NO_SEH or a SafeSEH table", has("IMAGE_DLLCHARACTERISTICS_NO_SEH") or safe_seh)
    check("TERMINAL_SERVER_AWARE", has("IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE"))
    writable_code = [
        section.Name.rstrip(b"\0").decode(errors="replace") for section in pe.sections
        if section.Characteristics & pefile.SECTION_CHARACTERISTICS["IMAGE_SCN_MEM_WRITE"]
        and section.Characteristics & pefile.SECTION_CHARACTERISTICS["IMAGE_SCN_MEM_EXECUTE"]
    ]
    check("no section both writable and executable", not writable_code, ", ".join(writable_code))
    stored, computed = pe.OPTIONAL_HEADER.CheckSum, pe.generate_checksum()
    check("a valid checksum", stored != 0 and stored == computed,
          f"stored {stored:#x}, computed {computed:#x}")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    pe = pefile.PE(sys.argv[1])
    machine = pe.FILE_HEADER.Machine
    print(f"{sys.argv[1]}: machine {machine:#x}")
    check("a machine this project builds for", machine in ARCHITECTURE_OF_MACHINE)
    check_manifest(pe, machine)
    check_loader_flags(pe, machine)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
