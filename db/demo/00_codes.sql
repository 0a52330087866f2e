-- The demo's codes, for the rows every private server is installed with: the seed's fixed rows
-- are entered as the head office's and the first company's, and each unit and company of the
-- demo gets its counter rows (db/organisation/counters.sql). The tests work in these codes
-- without the demo's own rows.
SET @first_unit = 'TVM', @first_company = 'QM';
CREATE TEMPORARY TABLE hr0910.counter_units (unit_code VARCHAR(10) NOT NULL PRIMARY KEY);
INSERT INTO hr0910.counter_units (unit_code) VALUES ('TVM'), ('CRP'), ('KLM'), ('ACC');
CREATE TEMPORARY TABLE hr0910.counter_companies (comp_code VARCHAR(10) NOT NULL PRIMARY KEY);
INSERT INTO hr0910.counter_companies (comp_code) VALUES ('QM'), ('QN'), ('QVR'), ('QPR');
