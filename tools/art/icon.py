"""The window's icon, s_icon: the desktop icon (packaging/make_icon.py draws it), kept with
the game's pictures so that the game finds it in its own asset folder."""
import importlib.util
import os

_HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    'make_icon', os.path.join(_HERE, '..', '..', 'packaging', 'make_icon.py'))
_icon = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_icon)

PICTURES = {'s_icon': _icon.make_icon}
