"""The drawing kit of the picture generators. Every function returns a piece of SVG text."""

from artkit.gloss import *
from artkit.motifs import *
from artkit.palette import *
from artkit.svg import *
