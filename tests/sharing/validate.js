// Checks xAPI statements (a JSON array on standard input) with the xAPI validation library;
// prints each statement's warnings and exits 1 when there are any.
'use strict';
const validate = require('xapi-validation').default;

let input = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => { input += chunk; });
process.stdin.on('end', () => {
  const statements = JSON.parse(input);
  let bad = 0;
  statements.forEach((statement, index) => {
    const warnings = validate(statement);
    if (warnings.length > 0) {
      bad += 1;
      console.log(`statement ${index} (${statement.id}):`);
      for (const warning of warnings) console.log(`  ${warning.constructor.name} at ${(warning.path || []).join(".")}`);
    }
  });
  process.exit(bad === 0 ? 0 : 1);
});
