#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's Lighthouse scores in Debian's Chromium, served as the tests serve it, on a phone
(Lighthouse's default: a mid-range phone on a slow 4G network, the processor slowed four times)
and on a desktop, each the median of several runs, beside the page's targets.

    lighthouse_scores.py --site build/web/site --lighthouse bench/web/lighthouse/node_modules/.bin/lighthouse [--runs 3]

Never part of the tests: the Performance score follows how busy the machine is."""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
import browser  # noqa: E402

CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo']
TARGETS = {
    'mobile': {'performance': 95, 'accessibility': 100, 'best-practices': 100, 'seo': 100},
    'desktop': {'performance': 100},
}
CHROMIUM_FLAGS = ('--headless=new --no-sandbox --disable-gpu --disable-quic --no-first-run '
                  '--disable-background-networking --disable-component-update --disable-sync')
# The figures behind the Performance score, and the audits worth reading when a score falls short.
METRICS = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
           'cumulative-layout-shift', 'speed-index']


def one_run(lighthouse, url, form):
    with tempfile.TemporaryDirectory() as folder:
        report = os.path.join(folder, 'report.json')
        command = [lighthouse, url, '--quiet', '--chrome-path=/usr/bin/chromium',
                   f'--chrome-flags={CHROMIUM_FLAGS} --user-data-dir={folder}/profile',
                   f'--only-categories={",".join(CATEGORIES)}', '--output=json',
                   f'--output-path={report}']
        if form == 'desktop':
            command.append('--preset=desktop')
        subprocess.run(command, check=True, timeout=300)
        with open(report, encoding='utf-8') as f:
            return json.load(f)


def failing_audits(report):
    for name, audit in report['audits'].items():
        score = audit.get('score')
        if score is not None and score < 1 and audit.get('scoreDisplayMode') in ('binary', 'numeric', 'metricSavings'):
            yield f'{name} {audit.get("displayValue", "")}'.strip()


def measure(lighthouse, url, form, runs):
    reports = [one_run(lighthouse, url, form) for _ in range(runs)]
    print(f'{form} ({runs} runs, median):')
    for category in CATEGORIES:
        score = round(statistics.median(r['categories'][category]['score'] * 100 for r in reports))
        target = TARGETS[form].get(category)
        verdict = '' if target is None else f'  (target {target}: {"met" if score >= target else "NOT met"})'
        print(f'  {category:15} {score:4}{verdict}')
    for metric in METRICS:
        value = statistics.median(r['audits'][metric]['numericValue'] for r in reports)
        unit = '' if metric == 'cumulative-layout-shift' else ' ms'
        print(f'  {metric:27} {value:9.{3 if not unit else 0}f}{unit}')
    below = sorted(set(a for r in reports for a in failing_audits(r)))
    if below:
        print('  audits not passed in some run: ' + '; '.join(below))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--lighthouse', required=True)
    parser.add_argument('--runs', type=int, default=3)
    args = parser.parse_args()
    with browser.SiteServer(args.site) as server:
        for form in ('mobile', 'desktop'):
            measure(args.lighthouse, server.url('index.html'), form, args.runs)


if __name__ == '__main__':
    main()
