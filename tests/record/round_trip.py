#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The round trip of every calculation whose inputs the record holds: each
calculation is run by quelm-calc with a patient's FHIR file (--from), with the
values only a user gives on the command line, its result printed as a FHIR
Observation (--fhir), and every Observation validated against the official
FHIR R4 JSON schema. A calculation runs with the first of the fixture
patients (adult, child, infant) whose values it takes; only the
conversions of the input line take nothing from a record. Each Observation
must hold the result that --result prints, a UCUM unit where it has a unit,
and derivedFrom exactly the results it took.

usage: round_trip.py QUELM_CALC FIXTURES_DIR VALIDATOR_JS NODE_PATH
"""
import json
import os
import subprocess
import sys
import tempfile

PATIENTS = ["every_input_adult.json", "every_input_child.json",
            "every_input_infant.json"]
# The inputs that only the user gives (choices, doses, targets, a
# conversion's factor, a height in feet and inches, which no one result
# fills), by the start of their prompt, and a value for each: given after
# the slug, they fill the inputs the file holds no value for, in order.
ENTERED_BY_THE_USER = {
    "Select Patient's Type": "1", "Enter Weight": "70",
    "Select Weight Unit": "2", "Select Guideline": "1",
    "Select Region": "1", "Started RAS Inhibitor": "1",
    "Urine output per minute": "1", "Urine output per hour": "60",
    "Urine output per day": "1440", "Urinary excretion rate": "50",
    "Drug dosage for normal": "100", "Dosing interval for normal": "8",
    "Target AUC": "5", "GFR, not indexed": "90", "Molecular Weight": "113.12",
    "Milligrams / Deciliter": "1", "Micromol / Liter": "88.4",
    "Enter Height (feet)": "5", "Enter Height (Feet)": "5",
    "Height (feet)": "5", "Enter Height (inches)": "9",
    "Enter Height (Inches)": "9", "Height (inches)": "9",
    "Enter Patient's Allowable Lowest HCT": "25",
}
NO_VALUE = " gives no value for "


def run(quelm_calc, *arguments):
    env = dict(os.environ, QUELM_NOW="2026-12-18T10:00:00Z", LC_ALL="C.UTF-8")
    return subprocess.run([quelm_calc, *arguments], capture_output=True,
                          text=True, env=env, check=False)


def main():
    quelm_calc, fixtures, validator, node_path = sys.argv[1:5]
    listed = json.loads(run(quelm_calc, "list", "--json").stdout)
    observations, faults, skipped = [], [], []
    for calculation in listed:
        slug = calculation["slug"]
        stops = []
        for patient in PATIENTS:
            path = os.path.join(fixtures, patient)
            values = []
            while True:
                fhir = run(quelm_calc, slug, *values, "--from", path, "--fhir")
                prompt = fhir.stderr.partition(NO_VALUE)[2]
                given = [v for start, v in ENTERED_BY_THE_USER.items()
                         if prompt.startswith(start)]
                if fhir.returncode == 0 or not given:
                    break
                values.append(given[0])
            if fhir.returncode != 0:
                stops.append(fhir.stderr.strip())
                continue
            observation = json.loads(fhir.stdout)
            result = run(quelm_calc, slug, *values, "--from", path, "--result")
            value = observation["valueQuantity"]["value"]
            if float(result.stdout) != value:
                faults.append(f"{slug}: the Observation holds {value}, "
                              f"--result prints {result.stdout.strip()}")
            inputs = json.loads(run(quelm_calc, slug, *values, "--from", path,
                                    "--json").stdout)["inputs"]
            taken = sorted({i["source"].split(",")[0][len("record: "):]
                            for i in inputs
                            if i["source"].startswith("record: Observation/")})
            derived = sorted(d["reference"]
                             for d in observation.get("derivedFrom", []))
            if taken != derived:
                faults.append(f"{slug}: derivedFrom {derived}, taken {taken}")
            quantity = observation["valueQuantity"]
            if "code" in quantity and \
                    quantity["system"] != "http://unitsofmeasure.org":
                faults.append(f"{slug}: a unit outside UCUM")
            observations.append(observation)
            break
        else:
            # A conversion of the input line takes its one value from the
            # command line; nothing of a record is asked.
            if all("takes 1 value" in stop for stop in stops):
                skipped.append(slug)
            else:
                faults.append(f"{slug}: no fixture patient completes it: "
                              + " | ".join(stops))
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as out:
        json.dump(observations, out)
    checked = subprocess.run(["node", validator, out.name], text=True,
                             capture_output=True,
                             env=dict(os.environ, NODE_PATH=node_path),
                             check=False)
    os.unlink(out.name)
    print(checked.stdout.strip())
    if checked.returncode != 0:
        faults.append("the schema refused:\n" + checked.stderr[-4000:])
    print(f"{len(observations)} calculations round-tripped; "
          f"{len(skipped)} convert the input line: " + ", ".join(skipped))
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults or len(observations) + len(skipped) != len(listed) \
        else 0


if __name__ == "__main__":
    sys.exit(main())
