#!/usr/bin/env python3
"""Writes resources/media/features.html, the product's features page (resource 102).

A static page in windows-1252 with no scripts and no working links. The
decorative bullets between the sections are the windows-1252 byte 0x95, which
Latin-1 and UTF-8 read differently, so a reader that gets the encoding wrong
shows the wrong glyph there. The two pictures in Features_files/ are not
shipped; the page reads the same without them.
"""

import html
import os
import sys

HEADING = "Tessaly Works 2000+"
TITLE = "Tessaly Works"

# Each entry is one block of the page; a tuple is lines of one block.
INTRO = [
    ("Clinova is the Easiest and Most Automated", "Medical Software with Full Features"),
    "Free Technical Support",
    ("Free 1 Year", "Upgrades"),
]

FEATURES_LEAD = ("Clinova includes all Features", "Listed in the Main Page on the Web Site Plus:")
FEATURES = [
    ". Automated Tasks",
    (". Automated Data Entry with One Click from", "Predefined Lists"),
    ". Personal and Medical History",
    ". Examinations and Treatments",
    ". Operations",
    (". Automatic Medications Suggestions from", "Diagnosis/illness"),
    ". Quick Examinations History Preview",
    ". Examinations Follow up/Revisit Auto Fill",
    ". Prescription Auto Fill and Printing",
    ". Insurance Companies List and Update",
    (
        ". Fully Automated Accounting System with Patients Balance and Payments,",
        "Expenses, and Balance Sheet Reports",
    ),
    ". Imaging: Patient Picture, and X-rays and other Images Window",
    ". Documents and Reports with Reports Templates",
]

LISTS_LEAD = "Predefined Updatable Lists:"
LIST_GROUPS = [
    (
        "Medical History:",
        [
            (
                "General Condition - Medical - Medications - Hospital/Surgical - Exams -",
                "Injuries - Immunizations - Allergies/Reactions - Problems/Alerts -",
                "Lifestyle - Family History - Others - Notes",
            )
        ],
    ),
    (
        "Examinations:",
        [
            (
                "Consultations/Chief Complaint - Physical Exam - Diagnosis - Medications",
                "Treatments/Plan - Follow up Exams - Location - Notes",
            )
        ],
    ),
    (
        "Medications List:",
        [
            ("Same Medication may be assigned to more than", "1 Diagnosis/illness"),
            ("Each Diagnosis/illness may be assigned many", "Medications"),
            ("Same Medication may have Different", "Prescription for Different illnesses"),
        ],
    ),
    (
        "Detailed Medications Descriptions:",
        [("Composition, Dosage, Manufacturer, Indications, Contra-Indications,", "Side Effects...")],
    ),
    ("ILLnesses List", ["Description, Symptoms, Causes, Medications ..."]),
    ("Operations", ["Name - Code - Location - Notes"]),
]

CONTACT = "E-Mail to Add Features or for Suggestions"
SIGNATURE = "Clinova Medical Software"

BULLET = "\u2022"  # 0x95 in windows-1252


def lines(block):
    """One block as HTML: the lines of a pair or triple joined by <br>."""
    parts = block if isinstance(block, tuple) else (block,)
    return "<br>\n".join(html.escape(p, quote=False) for p in parts)


def ornament():
    return f'<p class="ornament">{BULLET}&nbsp;&nbsp;{BULLET}&nbsp;&nbsp;{BULLET}</p>'


def page():
    out = []
    w = out.append
    w('<html>')
    w('<head>')
    w('<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">')
    w(f'<title>{TITLE}</title>')
    w('<style type="text/css">')
    w('body { font-family: Arial, Helvetica, sans-serif; font-size: 10pt; }')
    w('p { margin-top: 4pt; margin-bottom: 4pt; }')
    w('.big { font-size: 14pt; font-weight: bold; }')
    w('.lead { font-size: 12pt; font-weight: bold; }')
    w('.group { font-weight: bold; text-decoration: underline; margin-top: 10pt; }')
    w('.item { margin-left: 24pt; }')
    w('.ornament { text-align: center; font-size: 12pt; }')
    w('</style>')
    w('</head>')
    w('<body bgcolor="#FFFFFF" text="#000080" link="#C7C4EE" vlink="#E1DFF7">')
    w('<div style="position:absolute; left:10px; top:36px; width:491px; height:81px">')
    w('<marquee behavior="slide" loop="1" scrollamount="10" width="502" height="36">'
      '<font face="Times New Roman" color="#000080" style="font-size:18pt">'
      f'<b><i>{HEADING}</i></b></font></marquee>')
    w('</div>')
    w('<div style="position:absolute; left:10px; top:120px; width:600px">')
    w('<p><img src="Features_files/image001.gif" width="96" height="64" alt=""></p>')
    w(f'<p class="big">{lines(INTRO[0])}</p>')
    for block in INTRO[1:]:
        w(f'<p class="lead">{lines(block)}</p>')
    w(ornament())
    w(f'<p class="lead">{lines(FEATURES_LEAD)}</p>')
    for block in FEATURES:
        w(f'<p class="item">{lines(block)}</p>')
    w(ornament())
    w('<p><img src="Features_files/image002.gif" width="96" height="64" alt=""></p>')
    w(f'<p class="lead">{lines(LISTS_LEAD)}</p>')
    for heading, items in LIST_GROUPS:
        w(f'<p class="group">{lines(heading)}</p>')
        for block in items:
            w(f'<p class="item">{lines(block)}</p>')
    w(ornament())
    w(f'<p class="lead">{lines(CONTACT)}</p>')
    w(f'<p class="big" align="center">{lines(SIGNATURE)}</p>')
    w('</div>')
    w('</body>')
    w('</html>')
    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "resources", "media", "features.html")
    path = sys.argv[1] if len(sys.argv) > 1 else default
    data = page().encode("windows-1252")
    with open(path, "wb") as f:
        f.write(data)
    print(f"{os.path.normpath(path)}: {len(data)} bytes")


if __name__ == "__main__":
    main()
