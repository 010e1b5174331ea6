# Trivelo's customisation of Orca for the screen-reader tests, loaded by Orca
# at its start from the session's preference folder. Every utterance Orca
# sends to speech is written to the file named by TRIVELO_SPRAAKLOG, one line
# each, at once; what a live region made Orca say begins with "LIVE ". No
# speech server is started: nothing is heard and no audio device is needed.
import os

from orca import liveregions, settings, speech

_log = open(os.environ['TRIVELO_SPRAAKLOG'], 'a', buffering=1, encoding='utf-8')
_live = [0]


def _schrijf(tekst):
    regel = ' '.join(str(tekst).split())
    if regel:
        _log.write(('LIVE ' if _live[0] else '') + regel + '\n')


def _spreek(text, acss=None, interrupt=True):
    _schrijf(text)


def _zegAlles(uitingen, voortgang):
    for context, acss in uitingen:
        _schrijf(context.utterance)


def _geenServer():
    pass


speech._speak = _spreek
speech.sayAll = _zegAlles
speech.init = _geenServer

_pomp = liveregions.LiveRegionManager.pumpMessages


def _pompLive(self):
    _live[0] += 1
    try:
        return _pomp(self)
    finally:
        _live[0] -= 1


liveregions.LiveRegionManager.pumpMessages = _pompLive

# No braille display, no sounds; and no reading of the whole page at load,
# which would start at a moment that differs from run to run.
settings.enableBraille = False
settings.enableSound = False
settings.sayAllOnLoad = False
