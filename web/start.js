// Starts a program of the browser build once Recast is there for its navigation: maps the names that the
// @recast-navigation modules import by to the copies beside the bundle, then loads navigation.js, which
// loads the program named by this script's data-program (blockyard.js when none).
//   <script src="start.js" data-program="nav-cases.js"></script>
globalThis.BLOCKYARD_PROGRAM = document.currentScript.dataset.program || 'blockyard.js';
const importMap = document.createElement('script');
importMap.type = 'importmap';
importMap.textContent = JSON.stringify({ imports: {
  '@recast-navigation/core': './recast-core.js',
  '@recast-navigation/generators': './recast-generators.js',
} });
document.head.appendChild(importMap);
const navigation = document.createElement('script');
navigation.type = 'module';
navigation.src = 'navigation.js';
document.head.appendChild(navigation);
