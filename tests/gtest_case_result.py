#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""gtest_case_result.py REPORT SUITE.CASE

Gives one GoogleTest case its result from the XML report of a run of the
whole program (--gtest_output=xml:REPORT). Prints the case's failures, and
PASS only when the report holds the case, it ran to its end and no check
failed. The run itself passed (exit code 0, every case) before this is
asked: its test is this one's fixture.
"""
import sys
import xml.etree.ElementTree as ElementTree


def main():
    report, full_name = sys.argv[1], sys.argv[2]
    suite, _, case = full_name.partition(".")
    try:
        root = ElementTree.parse(report).getroot()
    except (OSError, ElementTree.ParseError) as error:
        print(f"FAIL no readable report of the run in {report}: {error}")
        return 1
    found = [element for element in root.iter("testcase")
             if element.get("classname") == suite and element.get("name") == case]
    if len(found) != 1:
        print(f"FAIL the report {report} holds {len(found)} results for {full_name}, not one")
        return 1
    result = found[0]
    failures = result.findall("failure")
    for failure in failures:
        print(failure.get("message", "").strip() or (failure.text or "").strip())
    ran = result.get("status") == "run" and result.get("result", "completed") == "completed"
    if not ran or failures or result.find("skipped") is not None:
        print(f"FAIL {full_name}: status {result.get('status')}, result {result.get('result')},"
              f" {len(failures)} failed checks")
        return 1
    print(f"{full_name} ran and passed in {result.get('time')} s")
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
