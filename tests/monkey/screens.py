# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the controls of each Mirtova window are, in window pixels, and which texts their fields
take. The monkey aims its clicks and texts with these tables; a window is told apart by its title
and its size."""

SCREEN_W, SCREEN_H = 1366, 768
ROW_TOP = SCREEN_H - 30  # the bottom row of a law window

MENU_SIZE = (385, 334)
MENU_RADIOS = [8, 40, 72, 104, 136, 168, 200, 232, 264]  # tops, left 16
MENU_BUTTONS = {"Demonstrálás": 16, "Mintagenerálás": 136, "Leírás": 256}  # lefts, top 296
SAMPLE_TITLE = "Mintagenerálás"
SAMPLE_SIZE = (518, 545)
SAVE_TITLE = "Kép mentése"
RECORD_TITLE = "Futás rögzítése"  # the same save dialog, for a recording's GIF
PICTURE_MENU_RECORD_Y = 76  # the picture menu's fourth entry, "Futás rögzítése…"

# Valid texts that keep a run short, and texts a student may type anyway.
JUNK = ["", "0", "-3", "1,5", "1.5", "abc", "99999999999999999999", "2147483648", "-2147483648",
        "1E-12", "1E308", "1E309", "-1E309", "  7", "7  ", " ", "1,5E3", "nan", "inf", ",5", "5,",
        "0,0000001", "-0", "1e5", "0x10", "12abc", "9" * 400, "xy" * 300, "ő", "--1", "1,,2",
        "1 000", "+5", "\u00a05", "2147483647", "1E15", "-1E-300", "0,1667"]


def fmt(value):
    """A real in the program's notation: decimal comma."""
    text = ("%.6g" % value).replace(".", ",")
    return text


# Now and then a valid value at the edge of the double range: accepted by the checks, it must
# not break the drawing or the arithmetic behind it.
EDGE = [0.08]  # a list, so the monkey's --edge option can change it


def prob(r):
    if r.random() < EDGE[0]:
        return r.choice(["1E-300", "0,999999999999", "4,9E-324", "0,9999999999999999"])
    return r.choice(["0,5", "0,1667", "0,1", "0,9", "0,01", "0,99", fmt(r.uniform(0.001, 0.999))])


def positive(r):
    if r.random() < EDGE[0]:
        return r.choice(["1E-300", "1E300", "1E-12", "1,7E308", "4,9E-324", "1E15"])
    return r.choice(["1", "0,5", "2", "0,01", fmt(r.uniform(0.05, 20))])


def anyreal(r):
    if r.random() < EDGE[0]:
        return r.choice(["1E308", "-1E308", "1E-300", "-1E15"])
    return r.choice(["0", "-1", "3,5", fmt(r.uniform(-50, 50))])


def whole(lo, hi, small_hi=None):
    """A whole number in [lo, hi], mostly in [lo, small_hi]."""
    def pick(r):
        top = small_hi if small_hi is not None and r.random() < 0.9 else hi
        return str(r.choice([lo, top, r.randint(lo, top)]))
    return pick


class Field:
    def __init__(self, name, left, top, valid, width=65, height=25, default=None):
        self.name, self.left, self.top, self.valid = name, left, top, valid
        self.width, self.height, self.default = width, height, default

    def centre(self):
        return self.left + self.width // 2, self.top + self.height // 2


class Dialog:
    """A settings dialog: its fields, its radio buttons (left, top) and "Ábrázolás"."""

    def __init__(self, size, button, fields, radios=(), pairs=()):
        self.size, self.button, self.fields, self.radios = size, button, fields, list(radios)
        # Fields whose valid values depend on each other (a < b) are filled together.
        self.pairs = list(pairs)


def _interval(r):
    if r.random() < EDGE[0]:
        return r.choice([("-1E308", "1E308"), ("0", "1E300"), ("1E-300", "2E-300"),
                         ("700", "710"), ("0", "1000"), ("-1000", "0"), ("1E15", "1000000000000001")])
    a = r.choice([-2, -1, 0, 0.5, 1, 2])
    return fmt(a), fmt(a + r.choice([0.5, 1, 2, 3]))


DIALOGS = {
    "Bernoulli-féle nagy számok törvénye": Dialog(
        (233, 159), (59, 119),
        [Field("p", 18, 15, prob, default="0,1667"), Field("epszilon", 18, 48, positive, default="0,01"),
         Field("n", 18, 81, whole(10, 1000), default="500")]),
    "Nagy számok gyenge törvénye": Dialog(
        (487, 267), (186, 231),
        [Field("epszilon", 8, 11, positive, default="0,01"),
         Field("n", 157, 11, whole(10, 1000000, 3000), default="500"),
         Field("r", 256, 50, whole(2, 10), default="5"), Field("p", 408, 50, prob, default="0,1"),
         Field("a", 256, 86, None, default="0"), Field("b", 408, 86, None, default="1"),
         Field("lambda", 408, 122, positive, default="1"), Field("m", 256, 156, anyreal, default="0"),
         Field("szigma", 408, 156, positive, default="1"), Field("h", 256, 189, positive, default="5")],
        radios=[(8, 51), (8, 87), (8, 123), (8, 157), (8, 191)], pairs=[("a", "b", _interval)]),
    "Gyakoriság eloszlása": Dialog(
        (216, 126), (51, 87),
        [Field("p", 16, 15, prob, default="0,5"), Field("n", 16, 47, whole(5, 1000, 300), default="200")]),
    "Atommagok bomlásának exponenciális törvénye": Dialog(
        (238, 128), (62, 88),
        [Field("p", 8, 11, prob, default="0,1667"),
         Field("N0", 8, 48, whole(10, 100000, 3000), default="100")]),
    "Integrálás Monte Carlo módszerrel": Dialog(
        (264, 233), (75, 192),
        [Field("a", 8, 111, None, default="0"), Field("b", 8, 146, None, default="1")],
        radios=[(8, 16), (8, 46), (8, 76), (144, 16), (144, 46), (144, 76)],
        pairs=[("a", "b", lambda r: r.choice([("0", "1"), ("1", "2"), ("-2", "-1"), _interval(r),
                                              _interval(r)]))]),
    "A matematikai statisztika alaptörvénye": Dialog(
        (266, 158), (76, 120), [], radios=[(8, 8), (8, 34), (8, 60), (8, 86)]),
}


class Law:
    """A law window's bottom row: buttons (caption, left, role), the k field's left edge, the
    smallest k, and k ranges for a run of seconds (normal) and of minutes (long)."""

    def __init__(self, buttons, k_left, k_min, k_normal, k_long, dialog=None):
        self.buttons = buttons
        self.k_left, self.k_min, self.k_normal, self.k_long = k_left, k_min, k_normal, k_long
        self.dialog = dialog

    def button(self, role):
        for caption, left, r in self.buttons:
            if r == role:
                return caption, left
        return None


LARGE_NUMBERS_ROW = [("Beállítás", 8, "setup"), ("Következő int.", 128, "other"),
                     ("Nagyítás", 248, "other"), ("k trajektória", 368, "repeat"),
                     (None, 488, "other"), ("Másik törvény", 608, "back"), ("Kilépés", 728, "exit")]


def _series_row(lefts):
    return [("Beállítás", lefts[0], "setup"), ("k darab sorozat", lefts[1], "repeat"),
            ("Eloszlás", lefts[2], "other"), ("Másik törvény", lefts[3], "back"),
            ("Kilépés", lefts[4], "exit")]


LAWS = {
    "Bernoulli-féle nagy számok törvénye": Law(LARGE_NUMBERS_ROW, 902, 2, (2, 60), (10 ** 6, 2147483647)),
    "Nagy számok gyenge törvénye": Law(LARGE_NUMBERS_ROW, 902, 2, (2, 30), (10 ** 6, 2147483647)),
    "Gyakoriság eloszlása": Law(_series_row([8, 128, 248, 368, 488]), 661, 1, (1, 60), (10 ** 6, 2147483647)),
    "Bolyongás (Galton-deszka)": Law(_series_row([8, 130, 252, 374, 496]), 661, 1, (1, 60),
                                    (10 ** 6, 2147483647), dialog="Gyakoriság eloszlása"),
    "Moivre–Laplace-tétel": Law(_series_row([8, 128, 248, 368, 488]), 661, 1, (1, 60),
                                (10 ** 6, 2147483647), dialog="Gyakoriság eloszlása"),
    "Atommagok bomlásának exponenciális törvénye": Law(
        [("Beállítás", 8, "setup"), ("Elméleti görbe", 128, "other"), ("Másik törvény", 248, "back"),
         ("Kilépés", 368, "exit")], None, None, None, None),
    "Integrálás Monte Carlo módszerrel": Law(
        [("Beállítás", 8, "setup"), ("k darab kísérlet", 130, "repeat"), ("Másik törvény", 252, "back"),
         ("Kilépés", 374, "exit")], 552, 1, (1, 200000), (10 ** 9, 2147483647)),
    "Buffon-féle tűprobléma": Law(
        [("Tű leejtése k-szor", 8, "repeat"), ("Másik törvény", 128, "back"), ("Kilépés", 248, "exit")],
        410, 1, (1, 3000), (10 ** 7, 2147483647)),
    "A matematikai statisztika alaptörvénye": Law(
        [("Beállítás", 8, "setup"), ("k új mintaelem", 128, "repeat"), ("Másik törvény", 249, "back"),
         ("Kilépés", 371, "exit")], 533, 1, (1, 20000), (10 ** 8, 2147483647)),
}
for _title, _law in LAWS.items():
    if _law.dialog is None and _title in DIALOGS:
        _law.dialog = _title

# The menu's radio buttons in the order they stand, with the window each opens.
MENU_LAWS = ["Bernoulli-féle nagy számok törvénye", "Nagy számok gyenge törvénye",
             "Gyakoriság eloszlása", "Bolyongás (Galton-deszka)", "Moivre–Laplace-tétel",
             "Atommagok bomlásának exponenciális törvénye", "Integrálás Monte Carlo módszerrel",
             "Buffon-féle tűprobléma", "A matematikai statisztika alaptörvénye"]

# The sample window: its buttons (caption, top; left 8, 144 x 24) with the fields each reads,
# and its fields (left, top; 70 x 24) with valid texts.
SAMPLE_FIELDS = {
    "Edit12": (320, 16, whole(1, 2147483647, 2000)),
    "Edit1": (200, 48, whole(1, 100000, 50)), "Edit2": (320, 48, prob),
    "Edit3": (320, 88, positive),
    "Edit4": (200, 232, lambda r: r.choice(["2", "10", "100"])),
    "Edit5": (320, 232, lambda r: "1"), "Edit6": (438, 232, lambda r: "1"),
    "Edit7": (200, 272, prob),
    "Edit8": (200, 312, lambda r: r.choice(["0", "-1", "2,5", "-1E308"])),
    "Edit9": (320, 312, lambda r: r.choice(["10", "10", "1E308"])),
    "Edit14": (200, 352, whole(1, 1000, 20)), "Edit13": (438, 352, positive),
    "Edit10": (200, 392, anyreal), "Edit11": (438, 392, positive),
    "Edit15": (200, 432, whole(1, 1000, 20)), "Edit16": (200, 472, whole(1, 1000, 20)),
    "Edit17": (200, 512, whole(1, 1000, 20)), "Edit18": (320, 512, whole(1, 1000, 20)),
}
SAMPLE_DEFAULTS = {"Edit12": "10", "Edit1": "1", "Edit2": "0,5", "Edit3": "1", "Edit4": "2",
                   "Edit5": "1", "Edit6": "1", "Edit7": "0,5", "Edit8": "0", "Edit9": "1",
                   "Edit14": "1", "Edit13": "1", "Edit10": "0", "Edit11": "1", "Edit15": "1",
                   "Edit16": "1", "Edit17": "1", "Edit18": "1"}
SAMPLE_BUTTONS = [("binomiális", 48, ["Edit1", "Edit2"]), ("Poisson", 88, ["Edit3"]),
                  ("diszkrét egyenletes", 128, []), ("hipergeometrikus", 232, ["Edit4", "Edit5", "Edit6"]),
                  ("geometriai", 272, ["Edit7"]), ("egyenletes", 312, ["Edit8", "Edit9"]),
                  ("gamma", 352, ["Edit14", "Edit13"]), ("normális", 392, ["Edit10", "Edit11"]),
                  ("khi-négyzet", 432, ["Edit15"]), ("Student", 472, ["Edit16"]),
                  ("F(n,m)", 512, ["Edit17", "Edit18"])]
SAMPLE_MEMO = (438, 160, 70, 65)


# The command line's words (mirtova --law / --sample) with valid texts for their fields and
# parameters, and k ranges that keep a run to seconds.
def _choice(words):
    return lambda r: r.choice(words)


COMMAND_LAWS = {
    "bernoulli": ({"p": prob, "eps": positive, "n": whole(10, 1000, 300)}, (2, 20)),
    "weak-law": ({"distribution": _choice(["binomial", "uniform", "exponential", "normal", "cauchy"]),
                  "eps": positive, "n": whole(10, 3000), "r": whole(2, 10), "p": prob,
                  "lambda": positive, "m": anyreal, "sigma": positive, "h": positive},
                 (2, 10)),
    "frequency": ({"p": prob, "n": whole(5, 1000, 300)}, (1, 60)),
    "galton": ({"p": prob, "n": whole(5, 1000, 300)}, (1, 60)),
    "moivre-laplace": ({"p": prob, "n": whole(5, 1000, 300)}, (1, 60)),
    "decay": ({"p": prob, "N0": whole(10, 100000, 3000)}, None),
    "monte-carlo": ({"function": _choice(["exp", "sin", "cos", "ln", "square", "reciprocal"])},
                    (1, 20000)),
    "buffon": ({}, (1, 3000)),
    "statistics": ({"distribution": _choice(["binomial", "uniform", "exponential", "cauchy"])},
                   (1, 20000)),
}
# Fields filled together, as their valid values depend on each other.
COMMAND_PAIRS = {"weak-law": ("a", "b", _interval), "monte-carlo": ("a", "b", _interval)}

COMMAND_SAMPLES = {
    "binomial": [whole(1, 100000, 50), prob], "poisson": [positive],
    "discrete-uniform": None, "hypergeometric": [lambda r: "10", lambda r: "3", lambda r: "4"],
    "geometric": [prob], "uniform": [lambda r: "-1", lambda r: "2,5"],
    "gamma": [whole(1, 1000, 20), positive], "normal": [anyreal, positive],
    "chi-square": [whole(1, 1000, 20)], "student": [whole(1, 1000, 20)],
    "f": [whole(1, 1000, 20), whole(1, 1000, 20)],
}
