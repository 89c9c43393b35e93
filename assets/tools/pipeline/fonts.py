"""Fills the client's font paths with free fonts from the system's packages."""

from pathlib import Path

from .files import SourceError, copy

SHARE = Path("/usr/share")
# The client's name for a font: its Debian package and its file.
FONTS = {
    "arial.ttf": ("fonts-liberation2", "LiberationSans-Regular.ttf"),
    "arialbd.ttf": ("fonts-liberation2", "LiberationSans-Bold.ttf"),
    "ARIALNB.TTF": ("fonts-roboto-unhinted", "RobotoCondensed-Bold.ttf"),
    "UTM_Netmuc_KT.ttf": ("fonts-texgyre", "texgyrebonum-bolditalic.otf"),
}


def build(out):
    installed = {path.name: path for folder in ("fonts", "texmf/fonts") for path in sorted((SHARE / folder).rglob("*"))}
    for name, (package, file) in FONTS.items():
        if file not in installed:
            raise SourceError(file, f"not found; install {package}")
        copy(installed[file], out / "fonts" / name)
        licence = SHARE / "doc" / package / "copyright"
        if licence.exists():
            copy(licence, out / "fonts" / "licences" / f"{package}.txt")
