// The navigation layer's two back ends agree: the native build's Recast (app/nav-cases) and the browser's
// (@recast-navigation, through web/navigation.js) answer the cases of tests/platform/nav/nav_cases.json on
// the same fixture level with the same nearest points and the same paths.
import { execFileSync } from 'node:child_process';

// Both builds run the same Recast code, from two releases; what they give may differ by a rounding.
const TOLERANCE = 0.05;

export function answersOf(output) {
  const line = output.split('\n').find(l => l.startsWith('nav-cases '));
  if (!line) throw new Error('no "nav-cases" line in the output');
  return JSON.parse(line.slice('nav-cases '.length)).answers;
}

const near = (a, b) => a.length === b.length && a.every((v, i) => Math.abs(v - b[i]) <= TOLERANCE);

// The first disagreement between two lists of answers, or null.
export function disagreement(native, browser) {
  if (native.length !== browser.length) return `${native.length} native answers, ${browser.length} in the browser`;
  for (let i = 0; i < native.length; ++i) {
    const [n, b] = [native[i], browser[i]];
    const what = `step ${i} (${JSON.stringify(n.nearest ?? n.path ?? n)})`;
    if ('point' in n) {
      if ((n.point === null) !== (b.point === null) || (n.point && !near(n.point, b.point)))
        return `${what}: native ${JSON.stringify(n.point)}, browser ${JSON.stringify(b.point)}`;
    } else if ('status' in n) {
      if (n.status !== b.status) return `${what}: native ${n.status}, browser ${b.status}`;
      if (n.corners.length !== b.corners.length || !n.corners.every((c, k) => near(c, b.corners[k])))
        return `${what}: native corners ${JSON.stringify(n.corners)}, browser ${JSON.stringify(b.corners)}`;
    }
  }
  return null;
}

export async function checkNavigationAgreement(browser, root, nativeProgram) {
  const native = answersOf(execFileSync(nativeProgram, { encoding: 'utf8' }));
  const page = await (await browser.newContext()).newPage();
  const output = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('no navigation answers in the browser within 60 s')), 60000);
    page.on('console', msg => {
      if (msg.text().startsWith('nav-cases ')) { clearTimeout(timer); resolve(msg.text()); }
      else if (/navigation|error/i.test(msg.text())) console.log(`  nav-cases page: ${msg.text()}`);
    });
    page.on('pageerror', e => { clearTimeout(timer); reject(e); });
  });
  await page.goto(`${root}nav-cases.html`);
  const inBrowser = answersOf(await output);
  await page.context().close();
  const wrong = disagreement(native, inBrowser);
  if (wrong) throw new Error(`the browser's navigation disagrees with the native build's: ${wrong}`);
  const paths = native.filter(a => 'status' in a).length, points = native.filter(a => 'point' in a).length;
  console.log(`navigation: the browser's ${points} nearest points and ${paths} paths agree with the native build's`);
}
