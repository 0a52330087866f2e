-- A small demo organisation: four units, the companies QM, QN and QVR (and one
-- closed company), their masters and pay settings, five users, thirty employees
-- and the inputs of November 2026 (leave, attendance, dated additions and
-- deductions, a phone bill), ready for a salary run of that month.
--
-- Load after db/schema and db/seed. The file first empties every table it fills
-- (and the entry tables that refer to its employees), so it can be loaded again
-- on its own to get back to the demo state. Seeded rows are left alone; the
-- counters are set at the end to the codes after the last one used here.
--
-- Users (password): ADMIN (admin, id 1), CLERK16 (clerk), CLERK18 (clerk),
-- VIEWER (viewer, id 389), CLERK (clerk, id 25, head office only).

DELETE FROM tarvelo.unitaccess;
DELETE FROM tarvelo.userdetails;
DELETE FROM tarvelo.usergroups;
DELETE FROM tarvelo.advt_fieldstaff;
DELETE FROM tarvelo.acc_telnomaster;
DELETE FROM tarvelo.productmaster;
DELETE FROM tarvelo.acc_companymaster;
DELETE FROM tarvelo.unitmaster;

DELETE FROM accs_21_22.acc_tel_exp_trans;
DELETE FROM accs_21_22.acc_tel_exp;

DELETE FROM hr0910.hr_emp_salary;
DELETE FROM hr0910.hr_emp_sal_det;
DELETE FROM hr0910.hr_emp_sal_basic;
DELETE FROM hr0910.hr_emp_sal_statement;
DELETE FROM hr0910.hr_finalize;
DELETE FROM hr0910.hr_emp_overtime;
DELETE FROM hr0910.hr_emp_bonus;
DELETE FROM hr0910.hr_night_allowance;
DELETE FROM hr0910.hr_sal_additions;
DELETE FROM hr0910.hr_sal_deductions;
DELETE FROM hr0910.hr_leave;
DELETE FROM hr0910.hr_attendance;
DELETE FROM hr0910.hr_emp_ser_history;
DELETE FROM hr0910.hr_emp_otherdeductions;
DELETE FROM hr0910.hr_emp_otheradditions;
DELETE FROM hr0910.hr_emp_qual;
DELETE FROM hr0910.hr_emp_det;
DELETE FROM hr0910.hr_employee;
DELETE FROM hr0910.hr_night_settings_zaredevod;
DELETE FROM hr0910.hr_night_settings;
DELETE FROM hr0910.hr_sal_scale_zaredevod;
DELETE FROM hr0910.hr_transallow;
DELETE FROM hr0910.hr_hra_old;
DELETE FROM hr0910.hr_cca;
DELETE FROM hr0910.hr_hra;
DELETE FROM hr0910.hr_sal_scale;
DELETE FROM hr0910.hr_leave_settings;
DELETE FROM hr0910.hr_da_slabs;
DELETE FROM hr0910.hr_ot_settings;
DELETE FROM hr0910.hr_emp_bulk_update;
DELETE FROM hr0910.hr_master;
DELETE FROM hr0910.hr_shift;
DELETE FROM hr0910.hr_holiday_master;
DELETE FROM hr0910.hr_bloodgroup;
DELETE FROM hr0910.hr_designation;
DELETE FROM hr0910.hr_sal_ded;
DELETE FROM hr0910.hr_sal_add;
DELETE FROM hr0910.hr_class;
DELETE FROM hr0910.hr_emp_group;
DELETE FROM hr0910.hr_department;
DELETE FROM hr0910.acc_companymaster;
DELETE FROM hr0910.Companymaster;
DELETE FROM hr0910.advt_Companymaster;
DELETE FROM hr0910.hr_otherallowance
 WHERE allowance_code IN ('OTH0000000049', 'OTH0000000050', 'OTH0000000051',
                          'OTH0000000052', 'OTH0000000053', 'OTH0000000054');

-- Organisation ---------------------------------------------------------------

-- ACC is the accounts centre: unit_app_acc 1 keeps it out of the unit choice and
-- the report unit lists of this program.
INSERT INTO tarvelo.unitmaster (unit_code, unit_name, unit_priority, unit_app_acc) VALUES
    ('TVM', 'TAMVERA (HEAD OFFICE)', 1, 0),
    ('CRP', 'CORAPET',               2, 0),
    ('KLM', 'KELAMBUR',              3, 0),
    ('ACC', 'ACCOUNTS CENTRE',       4, 1);

INSERT INTO tarvelo.acc_companymaster (comp_code, comp_name, comp_priority, comp_disable) VALUES
    ('QM',  'QUILMARK MEDIA LTD',         1, 0),
    ('QN',  'QUILMARK NEWS LTD',          2, 0),
    ('QVR', 'QUILMARK VENTURES',          3, 0),
    ('QPR', 'QUILMARK PRINTERS (CLOSED)', 4, 1);

-- WKLY must stay third by priority: one report maps its third entry to it.
INSERT INTO tarvelo.productmaster (product_code, product_name, product_app_hr, product_priority) VALUES
    ('DLY',  'DAILY EDITION',   1, 1),
    ('EVN',  'EVENING EDITION', 1, 2),
    ('WKLY', 'WEEKLY MAGAZINE', 1, 3),
    ('MTH',  'MONTHLY DIGEST',  1, 4),
    ('YBK',  'YEAR BOOK',       0, 5);

INSERT INTO tarvelo.advt_fieldstaff (fieldstaff_code, fieldstaff_name, unit_code) VALUES
    ('FSTVM001', 'JOBY MATHEW',    'TVM'),
    ('FSTVM002', 'NISHA VARGHESE', 'TVM'),
    ('FSCRP001', 'ALEX CHERIAN',   'CRP'),
    ('FSCRP002', 'SINI GEORGE',    'CRP');

-- Users ----------------------------------------------------------------------

INSERT INTO tarvelo.usergroups
    (unit_code, user_group_code, user_group_name, created_by, created_date, created_time)
VALUES
    ('TVM', 'GRPTVM001', 'ADMINISTRATION', 1, '2026/04/01', '09:00:00'),
    ('TVM', 'GRPTVM002', 'PAYROLL',        1, '2026/04/01', '09:01:00'),
    ('CRP', 'GRPCRP001', 'CORAPET OFFICE', 1, '2026/04/01', '09:02:00');

-- Ids 1, 16, 18 and 389 carry fixed rights in the program; 25 is an ordinary user.
INSERT INTO tarvelo.userdetails
    (unit_code, user_id, user_name, user_group_code, user_password, user_emp_slno,
     user_login_advt, user_login_acc, user_login_hr, user_fieldstaff_code,
     created_by, created_date, created_time)
VALUES
    ('TVM',   1, 'ADMIN',   'GRPTVM001', 'admin',  '',              1, 1, 1, '',         1, '2026/04/01', '09:05:00'),
    ('TVM',  16, 'CLERK16', 'GRPTVM002', 'clerk',  'EQMTVM0000003', 0, 0, 1, '',         1, '2026/04/01', '09:06:00'),
    ('TVM',  18, 'CLERK18', 'GRPTVM002', 'clerk',  'EQMTVM0000004', 0, 0, 1, '',         1, '2026/04/01', '09:07:00'),
    ('TVM',  25, 'CLERK',   'GRPTVM002', 'clerk',  'EQMTVM0000007', 1, 0, 1, 'FSTVM001', 1, '2026/04/01', '09:08:00'),
    ('CRP', 389, 'VIEWER',  'GRPCRP001', 'viewer', '',              0, 0, 1, '',         1, '2026/04/01', '09:09:00');

INSERT INTO tarvelo.unitaccess (user_id, unit_code) VALUES
    (1, 'TVM'), (1, 'CRP'),
    (16, 'TVM'), (16, 'CRP'),
    (18, 'TVM'), (18, 'CRP'),
    (389, 'TVM'), (389, 'CRP'),
    (25, 'TVM');

-- Masters --------------------------------------------------------------------

-- DPTQMTVM0006 (press) gets the larger yearly earned-leave credit.
INSERT INTO hr0910.hr_department
    (unit_code, comp_code, dept_code, dept_name, created_by, created_date, created_time)
VALUES
    ('TVM', 'QM',  'DPTQMTVM0001',  'ADMINISTRATION', 1, '2026/04/01', '11:00:00'),
    ('TVM', 'QM',  'DPTQMTVM0002',  'EDITORIAL',      1, '2026/04/01', '11:00:00'),
    ('TVM', 'QM',  'DPTQMTVM0003',  'ACCOUNTS',       1, '2026/04/01', '11:00:00'),
    ('TVM', 'QM',  'DPTQMTVM0004',  'CIRCULATION',    1, '2026/04/01', '11:00:00'),
    ('TVM', 'QM',  'DPTQMTVM0005',  'ADVERTISEMENT',  1, '2026/04/01', '11:00:00'),
    ('TVM', 'QM',  'DPTQMTVM0006',  'PRESS',          1, '2026/04/01', '11:00:00'),
    ('TVM', 'QN',  'DPTQNTVM0001',  'ADMINISTRATION', 1, '2026/04/01', '11:05:00'),
    ('TVM', 'QN',  'DPTQNTVM0002',  'EDITORIAL',      1, '2026/04/01', '11:05:00'),
    ('TVM', 'QN',  'DPTQNTVM0003',  'ACCOUNTS',       1, '2026/04/01', '11:05:00'),
    ('TVM', 'QN',  'DPTQNTVM0004',  'PRESS',          1, '2026/04/01', '11:05:00'),
    ('TVM', 'QVR', 'DPTQVRTVM0001', 'ADMINISTRATION', 1, '2026/04/01', '11:10:00'),
    ('TVM', 'QVR', 'DPTQVRTVM0002', 'MARKETING',      1, '2026/04/01', '11:10:00'),
    ('TVM', 'QVR', 'DPTQVRTVM0003', 'ACCOUNTS',       1, '2026/04/01', '11:10:00');

INSERT INTO hr0910.hr_designation
    (unit_code, comp_code, desig_code, desig_name, created_by, created_date, created_time)
VALUES
    ('TVM', 'QM',  'DESQMTVM0001',  'GENERAL MANAGER',  1, '2026/04/01', '11:20:00'),
    ('TVM', 'QM',  'DESQMTVM0002',  'SUB EDITOR',       1, '2026/04/01', '11:20:00'),
    ('TVM', 'QM',  'DESQMTVM0003',  'ACCOUNTANT',       1, '2026/04/01', '11:20:00'),
    ('TVM', 'QM',  'DESQMTVM0004',  'CLERK',            1, '2026/04/01', '11:20:00'),
    ('TVM', 'QM',  'DESQMTVM0005',  'MACHINE OPERATOR', 1, '2026/04/01', '11:20:00'),
    ('TVM', 'QM',  'DESQMTVM0006',  'OFFICE ASSISTANT', 1, '2026/04/01', '11:20:00'),
    ('TVM', 'QN',  'DESQNTVM0001',  'MANAGER',          1, '2026/04/01', '11:25:00'),
    ('TVM', 'QN',  'DESQNTVM0002',  'REPORTER',         1, '2026/04/01', '11:25:00'),
    ('TVM', 'QN',  'DESQNTVM0003',  'ACCOUNTANT',       1, '2026/04/01', '11:25:00'),
    ('TVM', 'QN',  'DESQNTVM0004',  'CLERK',            1, '2026/04/01', '11:25:00'),
    ('TVM', 'QVR', 'DESQVRTVM0001', 'MANAGER',          1, '2026/04/01', '11:30:00'),
    ('TVM', 'QVR', 'DESQVRTVM0002', 'SALES EXECUTIVE',  1, '2026/04/01', '11:30:00'),
    ('TVM', 'QVR', 'DESQVRTVM0003', 'ACCOUNTANT',       1, '2026/04/01', '11:30:00'),
    ('TVM', 'QVR', 'DESQVRTVM0004', 'DRIVER',           1, '2026/04/01', '11:30:00');

INSERT INTO hr0910.hr_class
    (unit_code, comp_code, class_code, class_name, created_by, created_date, created_time)
VALUES
    ('TVM', 'QM', 'CLS0001', 'CLASS I',   1, '2026/04/01', '11:40:00'),
    ('TVM', 'QM', 'CLS0002', 'CLASS II',  1, '2026/04/01', '11:40:00'),
    ('TVM', 'QM', 'CLS0003', 'CLASS III', 1, '2026/04/01', '11:40:00'),
    ('TVM', 'QM', 'CLS0004', 'CLASS IV',  1, '2026/04/01', '11:40:00');

INSERT INTO hr0910.hr_emp_group
    (unit_code, comp_code, group_code, group_name, created_by, created_date, created_time)
VALUES
    ('TVM', 'QM', 'EGRP0001', 'STAFF',    16, '2026/04/01', '11:45:00'),
    ('TVM', 'QM', 'EGRP0002', 'WORKMEN',  16, '2026/04/01', '11:45:00'),
    ('TVM', 'QM', 'EGRP0003', 'TRAINEES', 16, '2026/04/01', '11:45:00');

INSERT INTO hr0910.hr_bloodgroup
    (unit_code, comp_code, group_code, group_name, created_by, created_date, created_time)
VALUES
    ('TVM', 'QM', 'BLD0001', 'A +VE',  1, '2026/04/01', '11:50:00'),
    ('TVM', 'QM', 'BLD0002', 'A -VE',  1, '2026/04/01', '11:50:00'),
    ('TVM', 'QM', 'BLD0003', 'B +VE',  1, '2026/04/01', '11:50:00'),
    ('TVM', 'QM', 'BLD0004', 'B -VE',  1, '2026/04/01', '11:50:00'),
    ('TVM', 'QM', 'BLD0005', 'AB +VE', 1, '2026/04/01', '11:50:00'),
    ('TVM', 'QM', 'BLD0006', 'AB -VE', 1, '2026/04/01', '11:50:00'),
    ('TVM', 'QM', 'BLD0007', 'O +VE',  1, '2026/04/01', '11:50:00'),
    ('TVM', 'QM', 'BLD0008', 'O -VE',  1, '2026/04/01', '11:50:00');

INSERT INTO hr0910.hr_shift
    (unit_code, shift_code, shift_name, shift_work_hours, shift_start_time, shift_end_time,
     created_by, created_date, created_time)
VALUES
    ('TVM', 'SFT0001', 'GENERAL', 8, '09:30:00 AM', '05:30:00 PM', 1, '2026/04/01', '12:00:00'),
    ('TVM', 'SFT0002', 'NIGHT',   8, '10:00:00 PM', '06:00:00 AM', 1, '2026/04/01', '12:00:00');

-- The holiday test looks at the date alone, whichever company owns the row.
INSERT INTO hr0910.hr_holiday_master
    (comp_code, holiday_code, holiday_date, holiday_desc, created_by, created_date, created_time)
VALUES
    ('QM',  'HOL00001', '2026-01-26', 'REPUBLIC DAY',      1, '2026/01/02', '10:00:00'),
    ('QM',  'HOL00002', '2026-05-01', 'MAY DAY',           1, '2026/01/02', '10:00:00'),
    ('QM',  'HOL00003', '2026-08-15', 'INDEPENDENCE DAY',  1, '2026/01/02', '10:00:00'),
    ('QM',  'HOL00004', '2026-08-26', 'HARVEST FESTIVAL',  1, '2026/01/02', '10:00:00'),
    ('QM',  'HOL00005', '2026-10-02', 'GANDHI JAYANTHI',   1, '2026/01/02', '10:00:00'),
    ('QM',  'HOL00006', '2026-11-09', 'DEEPAVALI',         1, '2026/01/02', '10:00:00'),
    ('QM',  'HOL00007', '2026-12-25', 'CHRISTMAS',         1, '2026/01/02', '10:00:00'),
    ('QN',  'HOL00008', '2026-01-26', 'REPUBLIC DAY',      1, '2026/01/02', '10:05:00'),
    ('QN',  'HOL00009', '2026-05-01', 'MAY DAY',           1, '2026/01/02', '10:05:00'),
    ('QN',  'HOL00010', '2026-08-15', 'INDEPENDENCE DAY',  1, '2026/01/02', '10:05:00'),
    ('QN',  'HOL00011', '2026-08-26', 'HARVEST FESTIVAL',  1, '2026/01/02', '10:05:00'),
    ('QN',  'HOL00012', '2026-10-02', 'GANDHI JAYANTHI',   1, '2026/01/02', '10:05:00'),
    ('QN',  'HOL00013', '2026-11-09', 'DEEPAVALI',         1, '2026/01/02', '10:05:00'),
    ('QN',  'HOL00014', '2026-12-25', 'CHRISTMAS',         1, '2026/01/02', '10:05:00'),
    ('QVR', 'HOL00015', '2026-01-26', 'REPUBLIC DAY',      1, '2026/01/02', '10:10:00'),
    ('QVR', 'HOL00016', '2026-08-15', 'INDEPENDENCE DAY',  1, '2026/01/02', '10:10:00'),
    ('QVR', 'HOL00017', '2026-08-26', 'HARVEST FESTIVAL',  1, '2026/01/02', '10:10:00'),
    ('QVR', 'HOL00018', '2026-10-02', 'GANDHI JAYANTHI',   1, '2026/01/02', '10:10:00'),
    ('QVR', 'HOL00019', '2026-12-25', 'CHRISTMAS',         1, '2026/01/02', '10:10:00');

-- Ordinary pay heads of the demo, after the fixed ones. HONORARIUM is a voucher
-- head (sys flag 1, visible 1): offered by the voucher-payment entry and printed
-- on the remuneration slip only.
INSERT INTO hr0910.hr_otherallowance
    (unit_code, comp_code, allowance_code, allowance_name, allowance_flag,
     created_by, created_date, created_time,
     allowance_sys_flag, allowance_visible, allowance_pf_flag, allowance_priority,
     allowance_short_name)
VALUES
    ('TVM', 'QM', 'OTH0000000049', 'HONORARIUM',                0, 1, '2026/04/01', '12:10:00', 1, 1, 0, 49, 'HONORARIUM'),
    ('TVM', 'QM', 'OTH0000000050', 'SOCIETY RECOVERY',          1, 1, '2026/04/01', '12:10:00', 0, 0, 0, 50, 'SOCIETY'),
    ('TVM', 'QM', 'OTH0000000051', 'LIC PREMIUM',               1, 1, '2026/04/01', '12:10:00', 0, 0, 0, 51, 'LIC'),
    ('TVM', 'QM', 'OTH0000000052', 'WASHING ALLOWANCE',         0, 1, '2026/04/01', '12:10:00', 0, 0, 0, 52, 'WASHING'),
    ('TVM', 'QM', 'OTH0000000053', 'CANTEEN RECOVERY',          1, 1, '2026/04/01', '12:10:00', 0, 0, 0, 53, 'CANTEEN'),
    ('TVM', 'QM', 'OTH0000000054', 'FESTIVAL ADVANCE RECOVERY', 1, 1, '2026/04/01', '12:10:00', 0, 0, 0, 54, 'FEST ADV');

-- Pay settings ---------------------------------------------------------------

-- One row per unit and company; the runs fail without it.
INSERT INTO hr0910.hr_master
    (unit_code, comp_code, master_PF, master_ESI, master_ESI_EMP, master_MA, master_PF_LIMIT,
     master_NSA, master_HRA, master_TA, master_HA, master_VP, master_RON,
     master_CPI_Last, master_CPI_Current, master_RAI, master_VDA_INC)
VALUES
    ('TVM', 'QM',  12, 3.25, 0.75, 300, 15000, 60, 10,  5, 150, 2, 100, 5230, 5318, 3, 25),
    ('CRP', 'QM',  12, 3.25, 0.75, 300, 15000, 60,  8,  4, 150, 2, 100, 5230, 5318, 3, 25),
    ('KLM', 'QM',  12, 3.25, 0.75, 300, 15000, 60, 7.5, 4, 150, 2, 100, 5230, 5318, 3, 25),
    ('ACC', 'QM',  12, 3.25, 0.75, 300, 15000, 60,  8,  4, 150, 2, 100, 5230, 5318, 3, 25),
    ('TVM', 'QN',  12, 3.25, 0.75, 250, 15000, 50, 10,  3, 100, 2, 100, 5230, 5318, 3, 20),
    ('CRP', 'QN',  12, 3.25, 0.75, 250, 15000, 50,  8, 2.5, 100, 2, 100, 5230, 5318, 3, 20),
    ('KLM', 'QN',  12, 3.25, 0.75, 250, 15000, 50, 7.5, 2.5, 100, 2, 100, 5230, 5318, 3, 20),
    ('ACC', 'QN',  12, 3.25, 0.75, 250, 15000, 50,  8, 2.5, 100, 2, 100, 5230, 5318, 3, 20),
    ('TVM', 'QVR', 12, 3.25, 0.75, 200, 15000, 40, 10,  4,  75, 1, 100, 5230, 5318, 3, 15),
    ('CRP', 'QVR', 12, 3.25, 0.75, 200, 15000, 40,  8,  3,  75, 1, 100, 5230, 5318, 3, 15),
    ('KLM', 'QVR', 12, 3.25, 0.75, 200, 15000, 40, 7.5, 3,  75, 1, 100, 5230, 5318, 3, 15),
    ('ACC', 'QVR', 12, 3.25, 0.75, 200, 15000, 40,  8,  3,  75, 1, 100, 5230, 5318, 3, 15);

-- Company-wide standing items; welfare funds reach only the employees whose
-- emp_wel_fund / emp_lw_fund is set.
INSERT INTO hr0910.hr_emp_bulk_update (unit_code, comp_code, emp_allowance_code, emp_dr, emp_cr) VALUES
    ('TVM', 'QM',  'OTH0000000011',   0, 20),
    ('TVM', 'QM',  'OTH0000000029',   0, 20),
    ('TVM', 'QM',  'OTH0000000052', 100,  0),
    ('TVM', 'QN',  'OTH0000000011',   0, 15),
    ('TVM', 'QVR', 'OTH0000000029',   0, 20);

INSERT INTO hr0910.hr_ot_settings (ot_dept_code, ot_hours, created_by, created_date, created_time) VALUES
    ('DPTQMTVM0006', 40, 1, '2026/04/01', '12:30:00'),
    ('DPTQNTVM0004', 30, 1, '2026/04/01', '12:30:00');

-- The run takes the slab with the greatest hr_slab_from not above the basic over
-- its own company's rows: each company has its slabs.
INSERT INTO hr0910.hr_da_slabs (comp_code, hr_slab, hr_slab_from, hr_slab_to, hr_per1, hr_per2, hr_bp1) VALUES
    ('QM',  1,     0,   9999.99, 100,   0,     0),
    ('QM',  2, 10000,  19999.99,  95, 100,  9999),
    ('QM',  3, 20000,  39999.99,  90,  95, 19999),
    ('QM',  4, 40000, 999999,     85,  90, 39999),
    ('QN',  1,     0,   9999.99, 100,   0,     0),
    ('QN',  2, 10000,  19999.99,  95, 100,  9999),
    ('QN',  3, 20000,  39999.99,  90,  95, 19999),
    ('QN',  4, 40000, 999999,     85,  90, 39999),
    ('QVR', 1,     0,   9999.99, 100,   0,     0),
    ('QVR', 2, 10000,  19999.99,  95, 100,  9999),
    ('QVR', 3, 20000,  39999.99,  90,  95, 19999),
    ('QVR', 4, 40000, 999999,     85,  90, 39999);

-- Scales of the general company QVR, each with its HRA % and CCA amount per unit
-- (as the scale window writes them: every unit, 0 where nothing applies).
INSERT INTO hr0910.hr_sal_scale
    (unit_code, comp_code, scale_code, scale_bp1, scale_inc1, scale_bp2, scale_inc2,
     scale_bp3, scale_inc3, scale_bp4, scale_inc4, scale_bp5, scale_name,
     created_by, created_date, created_time)
VALUES
    ('TVM', 'QVR', 'SQVRTVM0001',  8000, 250,  9000, 300, 10500, 400, 12500,  500, 15000,
     '8000 - 250 - 9000 - 300 - 10500 - 400 - 12500 - 500 - 15000', 1, '2026/04/01', '12:40:00'),
    ('TVM', 'QVR', 'SQVRTVM0002', 12000, 400, 14000, 500, 16500, 600, 19500,    0,     0,
     '12000 - 400 - 14000 - 500 - 16500 - 600 - 19500 - 0 - 0', 1, '2026/04/01', '12:41:00'),
    ('TVM', 'QVR', 'SQVRTVM0003', 18000, 600, 21000, 750, 24750, 900, 29250, 1000, 34250,
     '18000 - 600 - 21000 - 750 - 24750 - 900 - 29250 - 1000 - 34250', 1, '2026/04/01', '12:42:00');

INSERT INTO hr0910.hr_hra (comp_code, sal_scale_code, sal_unit_code, sal_hra_amt) VALUES
    ('QVR', 'SQVRTVM0001', 'TVM', 10), ('QVR', 'SQVRTVM0001', 'CRP', 8), ('QVR', 'SQVRTVM0001', 'KLM', 7.5), ('QVR', 'SQVRTVM0001', 'ACC', 0),
    ('QVR', 'SQVRTVM0002', 'TVM', 10), ('QVR', 'SQVRTVM0002', 'CRP', 8), ('QVR', 'SQVRTVM0002', 'KLM', 7.5), ('QVR', 'SQVRTVM0002', 'ACC', 0),
    ('QVR', 'SQVRTVM0003', 'TVM', 12), ('QVR', 'SQVRTVM0003', 'CRP', 10), ('QVR', 'SQVRTVM0003', 'KLM', 8), ('QVR', 'SQVRTVM0003', 'ACC', 0);

-- HRA % of a unit and company for the QM and QN runs: sal_* stay NULL so the
-- scale window's delete of an empty scale code never touches them.
INSERT INTO hr0910.hr_hra (comp_code, sal_scale_code, sal_unit_code, sal_hra_amt, unit_code, `value`) VALUES
    ('QM', NULL, NULL, NULL, 'TVM', 10),
    ('QM', NULL, NULL, NULL, 'CRP', 8),
    ('QM', NULL, NULL, NULL, 'KLM', 7.5),
    ('QN', NULL, NULL, NULL, 'TVM', 10),
    ('QN', NULL, NULL, NULL, 'CRP', 8),
    ('QN', NULL, NULL, NULL, 'KLM', 7.5);

INSERT INTO hr0910.hr_cca (comp_code, sal_scale_code, sal_unit_code, sal_cca_amt) VALUES
    ('QVR', 'SQVRTVM0001', 'TVM', 300), ('QVR', 'SQVRTVM0001', 'CRP', 200), ('QVR', 'SQVRTVM0001', 'KLM', 150), ('QVR', 'SQVRTVM0001', 'ACC', 0),
    ('QVR', 'SQVRTVM0002', 'TVM', 400), ('QVR', 'SQVRTVM0002', 'CRP', 250), ('QVR', 'SQVRTVM0002', 'KLM', 200), ('QVR', 'SQVRTVM0002', 'ACC', 0),
    ('QVR', 'SQVRTVM0003', 'TVM', 500), ('QVR', 'SQVRTVM0003', 'CRP', 300), ('QVR', 'SQVRTVM0003', 'KLM', 250), ('QVR', 'SQVRTVM0003', 'ACC', 0);

-- HRA % of the general run (QVR), per scale and unit.
INSERT INTO hr0910.hr_hra_old (sal_scale_code, sal_unit_code, sal_hra_amt) VALUES
    ('SQVRTVM0001', 'TVM', 10), ('SQVRTVM0001', 'CRP', 8),  ('SQVRTVM0001', 'KLM', 7.5),
    ('SQVRTVM0002', 'TVM', 10), ('SQVRTVM0002', 'CRP', 8),  ('SQVRTVM0002', 'KLM', 7.5),
    ('SQVRTVM0003', 'TVM', 12), ('SQVRTVM0003', 'CRP', 10), ('SQVRTVM0003', 'KLM', 8);

-- Transport allowance %: of (basic + 20 % DA) in QM, of basic in QN.
INSERT INTO hr0910.hr_transallow (unit_code, comp_code, `value`) VALUES
    ('TVM', 'QM', 5), ('CRP', 'QM', 4),   ('KLM', 'QM', 4),
    ('TVM', 'QN', 3), ('CRP', 'QN', 2.5), ('KLM', 'QN', 2.5);

-- Wage-board scales of QM and QN; scale_max caps the QM wage-board raise.
INSERT INTO hr0910.hr_sal_scale_zaredevod (comp_code, scale_code, scale_name, scale_cancel_flag, scale_max) VALUES
    ('QM', 'WQM0001', 'GROUP I (22000-1100-44000)',   0, 44000),
    ('QM', 'WQM0002', 'GROUP II (16500-800-33000)',   0, 33000),
    ('QM', 'WQM0003', 'GROUP III (12000-600-24000)',  0, 24000),
    ('QM', 'WQM0004', 'GROUP IV (9000-450-18000)',    0, 18000),
    ('QM', 'WQM0005', 'GROUP V (OLD, 6000-300-12000)', 1, 12000),
    ('QN', 'WQN0001', 'GRADE A (18000-900-36000)',    0, 36000),
    ('QN', 'WQN0002', 'GRADE B (12500-650-25500)',    0, 25500),
    ('QN', 'WQN0003', 'GRADE C (8500-400-16500)',     0, 16500);

-- Night-allowance tiers (general and QN runs): the first 10 nights at the lower
-- rate, the next 17 at the higher one.
INSERT INTO hr0910.hr_night_settings (ns_emp_type, ns_class_code, ns_code, ns_day2, ns_amount) VALUES
    ('EMPT000000001', 'CLS0001', '01', 10, 90), ('EMPT000000001', 'CLS0001', '02', 17, 120),
    ('EMPT000000001', 'CLS0002', '01', 10, 75), ('EMPT000000001', 'CLS0002', '02', 17, 100),
    ('EMPT000000001', 'CLS0003', '01', 10, 60), ('EMPT000000001', 'CLS0003', '02', 17,  80),
    ('EMPT000000001', 'CLS0004', '01', 10, 50), ('EMPT000000001', 'CLS0004', '02', 17,  70),
    ('EMPT000000003', 'CLS0001', '01', 10, 60), ('EMPT000000003', 'CLS0001', '02', 17,  80),
    ('EMPT000000003', 'CLS0002', '01', 10, 60), ('EMPT000000003', 'CLS0002', '02', 17,  80),
    ('EMPT000000003', 'CLS0003', '01', 10, 50), ('EMPT000000003', 'CLS0003', '02', 17,  70),
    ('EMPT000000003', 'CLS0004', '01', 10, 50), ('EMPT000000003', 'CLS0004', '02', 17,  70);

-- Flat rate per night of the QM run.
INSERT INTO hr0910.hr_night_settings_zaredevod (ns_emp_type, ns_code, ns_amount) VALUES
    ('EMPT000000001', '01', 75),
    ('EMPT000000002', '01', 40),
    ('EMPT000000003', '01', 60),
    ('EMPT000000004', '01', 50),
    ('EMPT000000005', '01', 60);

-- Leave entitlements of every type but the voucher-paid one, in every department.
INSERT INTO hr0910.hr_leave_settings (leave_emp_type, leave_dept_code, leave_casual, leave_earned, leave_carry)
SELECT t.emp_type_code, d.dept_code, 12,
       CASE WHEN t.emp_type_code = 'EMPT000000004' THEN 0
            WHEN d.dept_code = 'DPTQMTVM0006' THEN 30
            ELSE 15 END,
       2
  FROM hr0910.hr_emptype t
 CROSS JOIN hr0910.hr_department d
 WHERE t.emp_type_code IN ('EMPT000000001', 'EMPT000000003', 'EMPT000000004', 'EMPT000000005');

-- Employees -------------------------------------------------------------------

-- Serials come from EMP_<company>_<unit of entry>; emp_unit_code is the unit of
-- posting (UNNIKRISHNAN K was entered at CORAPET and is posted to KELAMBUR).
-- QM and QN scale-paid employees are on wage-board scales, QVR on hr_sal_scale.
-- GEORGE VARGHESE left on 30-09-2026 (discontinued).
INSERT INTO hr0910.hr_employee
    (unit_code, comp_code, emp_slno, emp_name, emp_code_char, emp_code, emp_dept_code, emp_desig_code, emp_gender, emp_blood_group, emp_class_code, emp_sal_code, emp_scale_date, emp_worktime_code, emp_cat_code, emp_group_code, emp_doj, emp_dob, emp_address, emp_address2, emp_address3, emp_pin, emp_phone, emp_mobile, emp_p_address, emp_p_address2, emp_p_address3, emp_p_pin, emp_p_phone, emp_p_mobile, emp_type, emp_mail, emp_alt_mail, emp_m_status, emp_unit_code, emp_flag, emp_disable, emp_product_code, emp_father_name, emp_mother_name, emp_spouse_name, emp_child1, emp_child2, emp_child3, emp_e_name, emp_e_relation, emp_e_address, emp_e_phone, emp_e_mobile, emp_pan, emp_pf, emp_esi, emp_bank, emp_add_pf_flag, emp_add_pf_rate, emp_pension, emp_pf_flag, emp_pf_limit, emp_esi_flag, emp_empr_esi_flag, emp_da, emp_basic, emp_performance_allowance, emp_interim_relief, emp_member_no, emp_off_day, emp_off_status_date, emp_wel_fund, emp_lw_fund, created_by, created_date, created_time, emp_casual_leave, emp_earned_leave, emp_doe, emp_card_no, emp_essl_no, emp_old_bp, emp_pf_basic)
VALUES
    ('TVM', 'QM', 'EQMTVM0000001', 'ARAVIND MENON', 'E', '0001', 'DPTQMTVM0001', 'DESQMTVM0001', 0, 'B +VE', 'CLS0001', 'WQM0001', '2026-04-01', 'SFT0001', '1', 'EGRP0001', '1998-06-01', '1968-03-14', 'TC 14/101, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020037', 'TC 14/101, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020037', 'EMPT000000001', 'aravind.e0001@quilmark.example', '', 1, 'TVM', 0, 0, 'DLY', 'SRI. K. KRISHNAN', '', 'BINDU', 'ARJUN', '', '', 'BINDU', 'WIFE', 'TC 14/101, TEMPLE ROAD, TAMVERA', '', '9002050011', 'ABDPA1071B', 'PF/TVM/48213/00007', '', '670100100913', 1, 2, 1, 1, 0, 0, 0, 0, 38500, 2000, 0, 'MS0001', 1, '2026-04-01', 1, 1, 1, '2026-04-01', '10:30:00', 12, 60, NULL, '', 101, 0, 1),
    ('TVM', 'QM', 'EQMTVM0000002', 'SUJATHA NAIR', 'E', '0002', 'DPTQMTVM0002', 'DESQMTVM0002', 1, 'O +VE', 'CLS0002', 'WQM0002', '2026-04-01', 'SFT0001', '0', 'EGRP0001', '2006-08-16', '1979-11-02', 'TC 14/102, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020074', 'TC 14/102, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020074', 'EMPT000000001', 'sujatha.e0002@quilmark.example', '', 1, 'TVM', 0, 0, 'DLY', 'SRI. P. VARGHESE', '', 'THOMAS', 'MEERA', '', '', 'THOMAS', 'HUSBAND', 'TC 14/102, TEMPLE ROAD, TAMVERA', '', '9002050022', 'ABEPS1142C', 'PF/TVM/48213/00014', '', '670100101826', 0, 0, 1, 1, 0, 0, 0, 0, 24100, 0, 0, 'MS0002', 1, '2026-04-01', 1, 1, 1, '2026-04-01', '10:30:00', 10, 42, NULL, '', 102, 0, 0),
    ('TVM', 'QM', 'EQMTVM0000003', 'RAJEEV KUMAR P', 'E', '0003', 'DPTQMTVM0003', 'DESQMTVM0003', 0, 'A +VE', 'CLS0002', 'WQM0002', '2026-04-01', 'SFT0001', '1', 'EGRP0001', '2009-01-05', '1982-05-23', 'TC 14/103, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020111', 'TC 14/103, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020111', 'EMPT000000001', 'rajeev.e0003@quilmark.example', '', 1, 'TVM', 0, 0, 'DLY', 'SRI. K. GOPALAN', '', 'ASHA', 'ARJUN', '', '', 'ASHA', 'WIFE', 'TC 14/103, TEMPLE ROAD, TAMVERA', '', '9002050033', 'ABFPR1213D', 'PF/TVM/48213/00021', '', '670100102739', 0, 0, 1, 1, 0, 0, 0, 0, 19700, 0, 0, 'MS0003', 1, '2026-04-01', 1, 1, 1, '2026-04-01', '10:30:00', 12, 35, NULL, '', 103, 0, 0),
    ('TVM', 'QM', 'EQMTVM0000004', 'MINI JOSEPH', 'E', '0004', 'DPTQMTVM0004', 'DESQMTVM0004', 1, 'AB +VE', 'CLS0003', 'WQM0003', '2026-04-01', 'SFT0001', '1', 'EGRP0002', '2014-07-01', '1988-09-30', 'TC 14/104, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020148', 'TC 14/104, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020148', 'EMPT000000001', 'mini.e0004@quilmark.example', '', 1, 'TVM', 0, 0, 'EVN', 'SRI. P. ABRAHAM', '', 'SUNIL', 'MEERA', '', '', 'SUNIL', 'HUSBAND', 'TC 14/104, TEMPLE ROAD, TAMVERA', '', '9002050044', 'ABGPM1284E', 'PF/TVM/48213/00028', '', '670100103652', 0, 0, 1, 1, 0, 0, 0, 0, 14400, 0, 0, 'MS0004', 1, '2026-04-01', 1, 1, 1, '2026-04-01', '10:30:00', 11, 24, NULL, '', 104, 0, 0),
    ('TVM', 'QM', 'EQMTVM0000005', 'SHAJI THOMAS', 'E', '0005', 'DPTQMTVM0006', 'DESQMTVM0005', 0, 'O -VE', 'CLS0003', 'WQM0004', '2026-04-01', 'SFT0002', '2', 'EGRP0002', '2011-03-21', '1984-12-11', 'TC 14/105, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020185', 'TC 14/105, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020185', 'EMPT000000001', 'shaji.e0005@quilmark.example', '', 1, 'TVM', 0, 0, 'DLY', 'SRI. K. MADHAVAN', '', 'BINDU', 'ARJUN', '', '', 'BINDU', 'WIFE', 'TC 14/105, TEMPLE ROAD, TAMVERA', '', '9002050055', 'ABHPS1355F', 'PF/TVM/48213/00035', '', '670100104565', 0, 0, 1, 1, 0, 0, 0, 0, 11700, 0, 0, 'MS0005', 1, '2026-04-01', 1, 1, 1, '2026-04-01', '10:30:00', 12, 66, NULL, '', 105, 0, 0),
    ('TVM', 'QM', 'EQMTVM0000006', 'VINOD K', 'E', '0006', 'DPTQMTVM0006', 'DESQMTVM0005', 0, 'B -VE', 'CLS0004', 'WQM0004', '2026-04-01', 'SFT0002', '2', 'EGRP0002', '2019-10-01', '1993-02-17', 'TC 14/106, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020222', 'TC 14/106, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020222', 'EMPT000000001', 'vinod.e0006@quilmark.example', '', 0, 'TVM', 0, 0, 'DLY', 'SRI. K. RAGHAVAN', '', '', '', '', '', 'SRI. K. RAGHAVAN', 'FATHER', 'TC 14/106, TEMPLE ROAD, TAMVERA', '', '9002050066', 'ABJPV1426G', 'PF/TVM/48213/00042', '5100003078', '670100105478', 0, 0, 1, 1, 0, 1, 1, 0, 9900, 0, 0, 'MS0006', 1, '2026-04-01', 1, 1, 1, '2026-04-01', '10:30:00', 12, 30, NULL, '', 106, 0, 0),
    ('TVM', 'QM', 'EQMTVM0000007', 'ANIL KUMAR S', 'E', '0007', 'DPTQMTVM0005', 'DESQMTVM0004', 0, 'A -VE', '', '', NULL, 'SFT0001', '1', 'EGRP0003', '2024-06-10', '1996-07-08', 'TC 14/107, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020259', 'TC 14/107, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020259', 'EMPT000000003', 'anil.e0007@quilmark.example', '', 0, 'TVM', 0, 0, 'WKLY', 'SRI. K. KRISHNAN', '', '', '', '', '', 'SRI. K. KRISHNAN', 'FATHER', 'TC 14/107, TEMPLE ROAD, TAMVERA', '', '9002050077', 'ABKPA1497H', 'PF/TVM/48213/00049', '5100003091', '670100106391', 0, 0, 1, 1, 0, 1, 1, 0, 12000, 0, 0, 'MS0007', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 8, 0, NULL, '', 107, 0, 0),
    ('TVM', 'QM', 'EQMTVM0000008', 'REMA DEVI', 'E', '0008', 'DPTQMTVM0001', 'DESQMTVM0006', 1, 'O +VE', '', '', NULL, 'SFT0001', '1', 'EGRP0002', '2021-02-01', '1975-04-25', 'TC 14/108, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020296', 'TC 14/108, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020296', 'EMPT000000002', 'rema.e0008@quilmark.example', '', 2, 'TVM', 0, 0, 'DLY', 'SRI. P. VARGHESE', '', '', '', '', '', 'SRI. P. VARGHESE', 'FATHER', 'TC 14/108, TEMPLE ROAD, TAMVERA', '', '9002050088', 'ABCPR1568J', '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 8000, 0, 0, '', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 0, 0, NULL, '', 108, 0, 0),
    ('TVM', 'QM', 'EQMTVM0000009', 'GEORGE VARGHESE', 'E', '0009', 'DPTQMTVM0002', 'DESQMTVM0002', 0, 'A +VE', 'CLS0002', 'WQM0002', '2026-04-01', 'SFT0001', '0', 'EGRP0001', '2003-11-03', '1966-10-09', 'TC 14/109, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020333', 'TC 14/109, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020333', 'EMPT000000001', 'george.e0009@quilmark.example', '', 1, 'TVM', 0, 1, 'DLY', 'SRI. K. GOPALAN', '', 'BINDU', 'ARJUN', '', '', 'BINDU', 'WIFE', 'TC 14/109, TEMPLE ROAD, TAMVERA', '', '9002050099', 'ABDPG1639K', 'PF/TVM/48213/00063', '', '670100108217', 0, 0, 1, 1, 0, 0, 0, 0, 26500, 0, 0, 'MS0009', 1, '2026-04-01', 1, 1, 1, '2026-04-01', '10:30:00', 0, 0, '2026-09-30', '', 109, 0, 0),
    ('CRP', 'QM', 'EQMCRP0000001', 'PRADEEP CHANDRAN', 'E', '0010', 'DPTQMTVM0004', 'DESQMTVM0004', 0, 'B +VE', 'CLS0003', 'WQM0003', '2026-04-01', 'SFT0001', '1', 'EGRP0002', '2012-05-14', '1985-01-19', '110/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020370', '110/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020370', 'EMPT000000001', 'pradeep.e0010@quilmark.example', '', 1, 'CRP', 0, 0, 'EVN', 'SRI. K. ABRAHAM', '', 'SREEJA', 'MEERA', '', '', 'SREEJA', 'WIFE', '110/2 MARKET STREET, CORAPET', '', '9002050110', 'ABEPP1710A', 'PF/TVM/48213/00070', '', '670100109130', 0, 0, 1, 1, 0, 0, 0, 0, 15000, 0, 0, 'MS0010', 1, '2026-04-01', 1, 1, 1, '2026-04-01', '10:30:00', 12, 40, NULL, '', 201, 0, 0),
    ('CRP', 'QM', 'EQMCRP0000002', 'LEKHA MOHAN', 'E', '0011', 'DPTQMTVM0002', 'DESQMTVM0002', 1, 'O +VE', 'CLS0002', 'WQM0002', '2026-04-01', 'SFT0001', '0', 'EGRP0001', '2007-09-01', '1980-06-06', '111/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020407', '111/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020407', 'EMPT000000001', 'lekha.e0011@quilmark.example', '', 1, 'CRP', 0, 0, 'DLY', 'SRI. P. MADHAVAN', '', 'PRAKASH', 'ARJUN', '', '', 'PRAKASH', 'HUSBAND', '111/2 MARKET STREET, CORAPET', '', '9002050121', 'ABFPL1781B', 'PF/TVM/48213/00077', '', '670100110043', 0, 0, 1, 1, 0, 0, 0, 0, 22500, 1000, 0, 'MS0011', 1, '2026-04-01', 1, 1, 1, '2026-04-01', '10:30:00', 12, 52, NULL, '', 202, 0, 0),
    ('CRP', 'QM', 'EQMCRP0000003', 'SANTHOSH P', 'E', '0012', 'DPTQMTVM0006', 'DESQMTVM0005', 0, 'AB -VE', 'CLS0004', 'WQM0004', '2026-04-01', 'SFT0002', '2', 'EGRP0002', '2020-01-20', '1994-08-28', '112/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020444', '112/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020444', 'EMPT000000001', 'santhosh.e0012@quilmark.example', '', 0, 'CRP', 0, 0, 'DLY', 'SRI. K. RAGHAVAN', '', '', '', '', '', 'SRI. K. RAGHAVAN', 'FATHER', '112/2 MARKET STREET, CORAPET', '', '9002050132', 'ABGPS1852C', 'PF/TVM/48213/00084', '5100003156', '670100110956', 0, 0, 1, 1, 0, 1, 1, 0, 10350, 0, 0, 'MS0012', 1, '2026-04-01', 1, 1, 1, '2026-04-01', '10:30:00', 12, 28, NULL, '', 203, 0, 0),
    ('CRP', 'QM', 'EQMCRP0000004', 'DEEPA RAJAN', 'E', '0013', 'DPTQMTVM0005', 'DESQMTVM0004', 1, 'A +VE', '', '', NULL, 'SFT0001', '1', 'EGRP0003', '2026-02-02', '1999-03-03', '113/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020481', '113/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020481', 'EMPT000000005', 'deepa.e0013@quilmark.example', '', 0, 'CRP', 0, 0, 'MTH', 'SRI. P. KRISHNAN', '', '', '', '', '', 'SRI. P. KRISHNAN', 'FATHER', '113/2 MARKET STREET, CORAPET', '', '9002050143', 'ABHPD1923D', 'PF/TVM/48213/00091', '5100003169', '670100111869', 0, 0, 1, 1, 0, 1, 1, 0, 11000, 0, 0, 'MS0013', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 6, 0, NULL, '', 204, 0, 0),
    ('TVM', 'QN', 'EQNTVM0000001', 'MATHEW JOHN', 'N', '0001', 'DPTQNTVM0001', 'DESQNTVM0001', 0, 'B +VE', 'CLS0001', 'WQN0001', '2026-04-01', 'SFT0001', '1', 'EGRP0001', '2002-04-15', '1971-07-21', 'TC 14/114, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020518', 'TC 14/114, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020518', 'EMPT000000001', 'mathew.n0001@quilmark.example', '', 1, 'TVM', 0, 0, 'DLY', 'SRI. K. VARGHESE', '', 'SREEJA', 'MEERA', '', '', 'SREEJA', 'WIFE', 'TC 14/114, TEMPLE ROAD, TAMVERA', '', '9002050154', 'ABJPM1994E', 'PF/TVM/48213/00098', '', '670100112782', 0, 0, 1, 1, 0, 0, 0, 0, 30600, 1500, 0, 'MS0014', 1, '2026-04-01', 1, 0, 1, '2026-04-01', '10:30:00', 12, 58, NULL, '', 111, 0, 0),
    ('TVM', 'QN', 'EQNTVM0000002', 'ANJALI S', 'N', '0002', 'DPTQNTVM0002', 'DESQNTVM0002', 1, 'O +VE', 'CLS0002', 'WQN0002', '2026-04-01', 'SFT0001', '0', 'EGRP0001', '2015-06-01', '1990-10-12', 'TC 14/115, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020555', 'TC 14/115, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020555', 'EMPT000000001', 'anjali.n0002@quilmark.example', '', 0, 'TVM', 0, 0, 'EVN', 'SRI. P. GOPALAN', '', '', '', '', '', 'SRI. P. GOPALAN', 'FATHER', 'TC 14/115, TEMPLE ROAD, TAMVERA', '', '9002050165', 'ABKPA2065F', 'PF/TVM/48213/00105', '', '670100113695', 0, 0, 1, 1, 0, 0, 0, 0, 17050, 0, 0, 'MS0015', 1, '2026-04-01', 1, 0, 1, '2026-04-01', '10:30:00', 12, 31, NULL, '', 112, 0, 0),
    ('TVM', 'QN', 'EQNTVM0000003', 'BIJU PAUL', 'N', '0003', 'DPTQNTVM0003', 'DESQNTVM0003', 0, 'A +VE', '', '', NULL, 'SFT0001', '1', 'EGRP0001', '2023-08-01', '1987-02-02', 'TC 14/116, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020592', 'TC 14/116, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020592', 'EMPT000000003', 'biju.n0003@quilmark.example', '', 1, 'TVM', 0, 0, 'DLY', 'SRI. K. ABRAHAM', '', 'LATHA', 'MEERA', '', '', 'LATHA', 'WIFE', 'TC 14/116, TEMPLE ROAD, TAMVERA', '', '9002050176', 'ABCPB2136G', 'PF/TVM/48213/00112', '5100003208', '670100114608', 0, 0, 1, 1, 0, 1, 1, 0, 14000, 0, 0, 'MS0016', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 8, 0, NULL, '', 113, 0, 0),
    ('TVM', 'QN', 'EQNTVM0000004', 'NEETHU KRISHNAN', 'N', '0004', 'DPTQNTVM0002', 'DESQNTVM0002', 1, 'B +VE', '', '', NULL, 'SFT0001', '0', 'EGRP0003', '2026-07-01', '2002-12-24', 'TC 14/117, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020629', 'TC 14/117, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020629', 'EMPT000000004', 'neethu.n0004@quilmark.example', '', 0, 'TVM', 0, 0, 'WKLY', 'SRI. P. MADHAVAN', '', '', '', '', '', 'SRI. P. MADHAVAN', 'FATHER', 'TC 14/117, TEMPLE ROAD, TAMVERA', '', '9002050187', 'ABDPN2207H', '', '5100003221', '670100115521', 0, 0, 0, 0, 0, 1, 1, 0, 9000, 0, 0, '', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 5, 0, NULL, '', 114, 0, 0),
    ('TVM', 'QN', 'EQNTVM0000005', 'SURESH BABU', 'N', '0005', 'DPTQNTVM0004', 'DESQNTVM0004', 0, 'O +VE', 'CLS0004', 'WQN0003', '2026-04-01', 'SFT0002', '2', 'EGRP0002', '2017-11-13', '1983-09-09', 'TC 14/118, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020666', 'TC 14/118, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020666', 'EMPT000000001', 'suresh.n0005@quilmark.example', '', 1, 'TVM', 0, 0, 'DLY', 'SRI. K. RAGHAVAN', '', 'SREEJA', 'MEERA', '', '', 'SREEJA', 'WIFE', 'TC 14/118, TEMPLE ROAD, TAMVERA', '', '9002050198', 'ABEPS2278J', 'PF/TVM/48213/00126', '5100003234', '670100116434', 0, 0, 1, 1, 0, 1, 1, 0, 9700, 0, 0, 'MS0018', 1, '2026-04-01', 1, 0, 1, '2026-04-01', '10:30:00', 12, 33, NULL, '', 115, 0, 0),
    ('CRP', 'QN', 'EQNCRP0000001', 'JAYAN K', 'N', '0006', 'DPTQNTVM0002', 'DESQNTVM0002', 0, 'A +VE', 'CLS0002', 'WQN0002', '2026-04-01', 'SFT0001', '0', 'EGRP0001', '2013-02-18', '1986-04-04', '119/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020703', '119/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020703', 'EMPT000000001', 'jayan.n0006@quilmark.example', '', 1, 'CRP', 0, 0, 'DLY', 'SRI. K. KRISHNAN', '', 'ASHA', 'ARJUN', '', '', 'ASHA', 'WIFE', '119/2 MARKET STREET, CORAPET', '', '9002050209', 'ABFPJ2349K', 'PF/TVM/48213/00133', '', '670100117347', 0, 0, 1, 1, 0, 0, 0, 0, 14650, 0, 0, 'MS0019', 1, '2026-04-01', 1, 0, 1, '2026-04-01', '10:30:00', 12, 38, NULL, '', 211, 0, 0),
    ('CRP', 'QN', 'EQNCRP0000002', 'SHEEBA ANTONY', 'N', '0007', 'DPTQNTVM0003', 'DESQNTVM0004', 1, 'B +VE', '', '', NULL, 'SFT0001', '1', 'EGRP0002', '2025-12-01', '1997-01-30', '120/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020740', '120/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020740', 'EMPT000000005', 'sheeba.n0007@quilmark.example', '', 0, 'CRP', 0, 0, 'EVN', 'SRI. P. VARGHESE', '', '', '', '', '', 'SRI. P. VARGHESE', 'FATHER', '120/2 MARKET STREET, CORAPET', '', '9002050220', 'ABGPS2420A', 'PF/TVM/48213/00140', '5100003260', '670100118260', 0, 0, 1, 1, 0, 1, 1, 0, 10500, 0, 0, 'MS0020', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 7, 0, NULL, '', 212, 0, 0),
    ('CRP', 'QN', 'EQNCRP0000003', 'RAMESH PILLAI', 'N', '0008', 'DPTQNTVM0004', 'DESQNTVM0004', 0, 'O +VE', '', '', NULL, 'SFT0001', '2', 'EGRP0002', '2022-03-01', '1970-05-15', '121/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020777', '121/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001020777', 'EMPT000000002', 'ramesh.n0008@quilmark.example', '', 1, 'CRP', 0, 0, 'DLY', 'SRI. K. GOPALAN', '', 'BINDU', 'ARJUN', '', '', 'BINDU', 'WIFE', '121/2 MARKET STREET, CORAPET', '', '9002050231', 'ABHPR2491B', '', '', '670100119173', 0, 0, 0, 0, 0, 0, 0, 0, 7500, 0, 0, '', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 0, 0, NULL, '', 213, 0, 0),
    ('TVM', 'QVR', 'EQVRTVM000001', 'HARIKRISHNAN V', 'V', '0001', 'DPTQVRTVM0001', 'DESQVRTVM0001', 0, 'A +VE', 'CLS0001', 'SQVRTVM0003', '2026-04-01', 'SFT0001', '1', 'EGRP0001', '2010-10-01', '1978-08-08', 'TC 14/122, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020814', 'TC 14/122, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020814', 'EMPT000000001', 'harikrishnan.v0001@quilmark.example', '', 1, 'TVM', 0, 0, 'WKLY', 'SRI. K. ABRAHAM', '', 'SREEJA', 'MEERA', '', '', 'SREEJA', 'WIFE', 'TC 14/122, TEMPLE ROAD, TAMVERA', '', '9002050242', 'ABJPH2562C', 'PF/TVM/48213/00154', '', '670100120086', 0, 0, 1, 1, 0, 0, 0, 0, 25500, 1500, 500, 'MS0022', 1, '2026-04-01', 0, 1, 1, '2026-04-01', '10:30:00', 12, 48, NULL, '', 121, 0, 0),
    ('TVM', 'QVR', 'EQVRTVM000002', 'PRIYA MENON', 'V', '0002', 'DPTQVRTVM0002', 'DESQVRTVM0002', 1, 'B +VE', 'CLS0002', 'SQVRTVM0002', '2026-04-01', 'SFT0001', '1', 'EGRP0001', '2016-01-11', '1991-03-19', 'TC 14/123, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020851', 'TC 14/123, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020851', 'EMPT000000001', 'priya.v0002@quilmark.example', '', 1, 'TVM', 0, 0, 'WKLY', 'SRI. P. MADHAVAN', '', 'PRAKASH', 'ARJUN', '', '', 'PRAKASH', 'HUSBAND', 'TC 14/123, TEMPLE ROAD, TAMVERA', '', '9002050253', 'ABKPP2633D', 'PF/TVM/48213/00161', '', '670100120999', 0, 0, 1, 1, 0, 0, 0, 0, 13200, 0, 0, 'MS0023', 1, '2026-04-01', 0, 1, 1, '2026-04-01', '10:30:00', 12, 29, NULL, '', 122, 0, 0),
    ('TVM', 'QVR', 'EQVRTVM000003', 'ABDUL RASHEED', 'V', '0003', 'DPTQVRTVM0003', 'DESQVRTVM0003', 0, 'O +VE', 'CLS0003', 'SQVRTVM0001', '2026-04-01', 'SFT0001', '1', 'EGRP0002', '2018-07-02', '1989-11-27', 'TC 14/124, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020888', 'TC 14/124, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020888', 'EMPT000000001', 'abdul.v0003@quilmark.example', '', 1, 'TVM', 0, 0, 'WKLY', 'SRI. K. RAGHAVAN', '', 'LATHA', 'MEERA', '', '', 'LATHA', 'WIFE', 'TC 14/124, TEMPLE ROAD, TAMVERA', '', '9002050264', 'ABCPA2704E', 'PF/TVM/48213/00168', '5100003312', '670100121912', 0, 0, 1, 1, 0, 1, 1, 1500, 9250, 0, 0, 'MS0024', 1, '2026-04-01', 0, 1, 1, '2026-04-01', '10:30:00', 12, 26, NULL, '', 123, 0, 0),
    ('TVM', 'QVR', 'EQVRTVM000004', 'SIJO JOSE', 'V', '0004', 'DPTQVRTVM0002', 'DESQVRTVM0002', 0, 'AB +VE', '', '', NULL, 'SFT0001', '1', 'EGRP0001', '2022-09-15', '1994-06-21', 'TC 14/125, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020925', 'TC 14/125, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020925', 'EMPT000000003', 'sijo.v0004@quilmark.example', '', 0, 'TVM', 0, 0, 'MTH', 'SRI. K. KRISHNAN', '', '', '', '', '', 'SRI. K. KRISHNAN', 'FATHER', 'TC 14/125, TEMPLE ROAD, TAMVERA', '', '9002050275', 'ABDPS2775F', 'PF/TVM/48213/00175', '', '670100122825', 0, 0, 1, 1, 15000, 0, 0, 0, 15000, 0, 0, 'MS0025', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 8, 0, NULL, '', 124, 0, 0),
    ('TVM', 'QVR', 'EQVRTVM000005', 'KAVITHA R', 'V', '0005', 'DPTQVRTVM0002', 'DESQVRTVM0002', 1, 'A -VE', '', '', NULL, 'SFT0001', '1', 'EGRP0003', '2026-06-01', '2001-09-05', 'TC 14/126, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020962', 'TC 14/126, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020962', 'EMPT000000004', 'kavitha.v0005@quilmark.example', '', 0, 'TVM', 0, 0, 'WKLY', 'SRI. P. VARGHESE', '', '', '', '', '', 'SRI. P. VARGHESE', 'FATHER', 'TC 14/126, TEMPLE ROAD, TAMVERA', '', '9002050286', 'ABEPK2846G', '', '5100003338', '670100123738', 0, 0, 0, 0, 0, 1, 1, 0, 8500, 0, 0, '', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 5, 0, NULL, '', 125, 0, 0),
    ('TVM', 'QVR', 'EQVRTVM000006', 'MANOJ T', 'V', '0006', 'DPTQVRTVM0001', 'DESQVRTVM0004', 0, 'B +VE', '', '', NULL, 'SFT0001', '2', 'EGRP0002', '2020-08-17', '1976-12-01', 'TC 14/127, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020999', 'TC 14/127, TEMPLE ROAD', 'PALAYAM', 'TAMVERA', '695034', '', '9001020999', 'EMPT000000002', 'manoj.v0006@quilmark.example', '', 1, 'TVM', 0, 0, 'WKLY', 'SRI. K. GOPALAN', '', 'ASHA', 'ARJUN', '', '', 'ASHA', 'WIFE', 'TC 14/127, TEMPLE ROAD, TAMVERA', '', '9002050297', 'ABFPM2917H', '', '', '670100124651', 0, 0, 0, 0, 0, 0, 0, 0, 9000, 0, 0, '', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 0, 0, NULL, '', 126, 0, 0),
    ('CRP', 'QVR', 'EQVRCRP000001', 'FAISAL M', 'V', '0007', 'DPTQVRTVM0002', 'DESQVRTVM0002', 0, 'O +VE', 'CLS0003', 'SQVRTVM0001', '2026-04-01', 'SFT0001', '1', 'EGRP0002', '2019-04-01', '1992-10-10', '128/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001021036', '128/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001021036', 'EMPT000000001', 'faisal.v0007@quilmark.example', '', 1, 'CRP', 0, 0, 'WKLY', 'SRI. K. ABRAHAM', '', 'LATHA', 'MEERA', '', '', 'LATHA', 'WIFE', '128/2 MARKET STREET, CORAPET', '', '9002050308', 'ABGPF2988J', 'PF/TVM/48213/00196', '5100003364', '670100125564', 0, 0, 1, 1, 0, 1, 1, 0, 8750, 0, 0, 'MS0028', 1, '2026-04-01', 0, 1, 1, '2026-04-01', '10:30:00', 12, 27, NULL, '', 221, 0, 0),
    ('CRP', 'QVR', 'EQVRCRP000002', 'RESHMA NAIR', 'V', '0008', 'DPTQVRTVM0003', 'DESQVRTVM0003', 1, 'A +VE', '', '', NULL, 'SFT0001', '1', 'EGRP0001', '2026-01-05', '1998-02-14', '129/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001021073', '129/2 MARKET STREET', 'NORTH WARD', 'CORAPET', '682011', '', '9001021073', 'EMPT000000005', 'reshma.v0008@quilmark.example', '', 0, 'CRP', 0, 0, 'MTH', 'SRI. P. MADHAVAN', '', '', '', '', '', 'SRI. P. MADHAVAN', 'FATHER', '129/2 MARKET STREET, CORAPET', '', '9002050319', 'ABHPR3059K', 'PF/TVM/48213/00203', '5100003377', '670100126477', 0, 0, 1, 1, 0, 1, 1, 0, 12500, 0, 0, 'MS0029', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 7, 0, NULL, '', 222, 0, 0),
    ('CRP', 'QVR', 'EQVRCRP000003', 'UNNIKRISHNAN K', 'V', '0009', 'DPTQVRTVM0001', 'DESQVRTVM0004', 0, 'B -VE', '', '', NULL, 'SFT0001', '2', 'EGRP0002', '2021-11-22', '1981-07-07', 'HOUSE NO. 130', 'CHURCH LANE', 'KELAMBUR', '691001', '', '9001021110', 'HOUSE NO. 130', 'CHURCH LANE', 'KELAMBUR', '691001', '', '9001021110', 'EMPT000000003', 'unnikrishnan.v0009@quilmark.example', '', 1, 'KLM', 0, 0, 'WKLY', 'SRI. K. RAGHAVAN', '', 'SREEJA', 'MEERA', '', '', 'SREEJA', 'WIFE', 'HOUSE NO. 130, KELAMBUR', '', '9002050330', 'ABJPU3130A', 'PF/TVM/48213/00210', '5100003390', '670100127390', 0, 0, 1, 1, 0, 1, 1, 0, 10000, 0, 0, 'MS0030', 1, '2026-04-01', 0, 0, 1, '2026-04-01', '10:30:00', 8, 0, NULL, '', 231, 0, 0);

-- Every employee has exactly one detail row (photo and fingerprint come later).
INSERT INTO hr0910.hr_emp_det (emp_slno)
SELECT emp_slno FROM hr0910.hr_employee;

INSERT INTO hr0910.hr_emp_qual (unit_code, emp_slno, emp_qual, emp_year, emp_uty, qual_slno) VALUES
    ('TVM', 'EQMTVM0000001', 'B.COM',              '1988', 'UNIVERSITY OF TAMVERA', 1),
    ('TVM', 'EQMTVM0000001', 'MBA',                '1991', 'UNIVERSITY OF TAMVERA', 2),
    ('TVM', 'EQMTVM0000002', 'MA ENGLISH',         '2001', 'CORAPET UNIVERSITY',    1),
    ('TVM', 'EQMTVM0000002', 'PG DIPLOMA JOURNALISM', '2003', 'PRESS ACADEMY',      2),
    ('TVM', 'EQMTVM0000003', 'M.COM',              '2005', 'UNIVERSITY OF TAMVERA', 1),
    ('TVM', 'EQMTVM0000005', 'ITI PRINTING',       '2003', 'GOVT ITI TAMVERA',      1),
    ('TVM', 'EQNTVM0000002', 'BA JOURNALISM',      '2011', 'CORAPET UNIVERSITY',    1),
    ('TVM', 'EQVRTVM000001', 'MBA MARKETING',      '2002', 'UNIVERSITY OF TAMVERA', 1),
    ('CRP', 'EQMCRP0000002', 'MA HISTORY',         '2003', 'CORAPET UNIVERSITY',    1);

-- Standing monthly items; emp_end_date NULL = no end. The society recovery of
-- MINI JOSEPH ended in June and no longer counts.
INSERT INTO hr0910.hr_emp_otheradditions
    (unit_code, comp_code, emp_slno, emp_add_code, emp_add_amt, emp_end_date, emp_add_slno)
VALUES
    ('TVM', 'QM',  'EQMTVM0000001', 'OTH0000000006', 1200, NULL,         1),
    ('TVM', 'QM',  'EQMTVM0000002', 'OTH0000000006',  800, NULL,         1),
    ('TVM', 'QM',  'EQMTVM0000005', 'OTH0000000052',  150, NULL,         1),
    ('TVM', 'QN',  'EQNTVM0000001', 'OTH0000000006', 1000, NULL,         1),
    ('TVM', 'QVR', 'EQVRTVM000001', 'OTH0000000006',  900, '2027-03-31', 1);

INSERT INTO hr0910.hr_emp_otherdeductions
    (unit_code, comp_code, emp_slno, emp_ded_code, emp_ded_amt, emp_end_date, emp_ded_slno)
VALUES
    ('TVM', 'QM',  'EQMTVM0000001', 'OTH0000000051', 1250, NULL,         1),
    ('TVM', 'QM',  'EQMTVM0000003', 'OTH0000000050', 2000, '2027-06-30', 1),
    ('TVM', 'QM',  'EQMTVM0000004', 'OTH0000000050',  500, '2026-06-30', 1),
    ('TVM', 'QN',  'EQNTVM0000002', 'OTH0000000051',  800, NULL,         1),
    ('TVM', 'QVR', 'EQVRTVM000002', 'OTH0000000050', 1500, NULL,         1);

INSERT INTO hr0910.hr_emp_ser_history
    (unit_code, comment_slno, comp_code, emp_slno, emp_comment, emp_date,
     created_by, created_date, created_time)
VALUES
    ('TVM', 'CMNT000001', 'QM', 'EQMTVM0000001', 'PROMOTED AS GENERAL MANAGER', '2020-04-01', 1, '2026/04/02', '15:10:00'),
    ('TVM', 'CMNT000002', 'QM', 'EQMTVM0000009', 'RESIGNED WITH EFFECT FROM 30-09-2026', '2026-09-30', 16, '2026/10/01', '11:42:10');

-- Attendance and leave, November 2026 ------------------------------------------

-- Weekly offs (Sundays) as the fill-in run writes them.
INSERT INTO hr0910.hr_attendance
    (unit_code, comp_code, emp_slno, emp_code, emp_date, emp_att_type, emp_leave_code, emp_sys_flag)
SELECT e.emp_unit_code, e.comp_code, e.emp_slno, CONCAT(e.emp_code_char, e.emp_code), d.day,
       'L0007', '', 1
  FROM hr0910.hr_employee e
 CROSS JOIN (SELECT DATE '2026-11-01' AS day UNION ALL SELECT DATE '2026-11-08'
             UNION ALL SELECT DATE '2026-11-15' UNION ALL SELECT DATE '2026-11-22'
             UNION ALL SELECT DATE '2026-11-29') d
 WHERE e.emp_disable = 0 AND e.emp_flag = 0 AND e.emp_off_day = 1;

-- Leave entries and the day marks they wrote. LVQM000004 was cancelled.
INSERT INTO hr0910.hr_leave
    (unit_code, comp_code, leave_code, leave_entry_date, leave_emp_code, leave_emp_slno,
     leave_type, leave_from, leave_to, leave_remarks, leave_cancel_flag,
     created_by, created_date, created_time)
VALUES
    ('TVM', 'QM',  'LVQM000001',  '2026-11-04', 'E0002', 'EQMTVM0000002', 'L0003', '2026-11-05', '2026-11-06', '', 0, 16, '2026/11/04', '10:12:31'),
    ('TVM', 'QM',  'LVQM000002',  '2026-11-11', 'E0004', 'EQMTVM0000004', 'L0006', '2026-11-10', '2026-11-10', '', 0, 16, '2026/11/11', '09:48:02'),
    ('TVM', 'QM',  'LVQM000003',  '2026-11-13', 'E0005', 'EQMTVM0000005', 'L0005', '2026-11-12', '2026-11-12', '', 0, 16, '2026/11/13', '10:05:44'),
    ('TVM', 'QM',  'LVQM000004',  '2026-11-23', 'E0003', 'EQMTVM0000003', 'L0003', '2026-11-24', '2026-11-24', '', 1, 16, '2026/11/23', '16:20:15'),
    ('CRP', 'QM',  'LVQM000005',  '2026-11-20', 'E0010', 'EQMCRP0000001', 'L0006', '2026-11-18', '2026-11-19', '', 0, 18, '2026/11/20', '11:31:09'),
    ('TVM', 'QN',  'LVQN000001',  '2026-11-20', 'N0002', 'EQNTVM0000002', 'L0006', '2026-11-20', '2026-11-20', '', 0, 16, '2026/11/20', '12:02:47'),
    ('TVM', 'QN',  'LVQN000002',  '2026-11-25', 'N0004', 'EQNTVM0000004', 'L0005', '2026-11-25', '2026-11-25', '', 0, 16, '2026/11/25', '14:40:00'),
    ('CRP', 'QN',  'LVQN000003',  '2026-11-02', 'N0006', 'EQNCRP0000001', 'L0003', '2026-11-03', '2026-11-03', '', 0, 18, '2026/11/02', '15:15:15'),
    ('TVM', 'QVR', 'LVQVR000001', '2026-11-13', 'V0002', 'EQVRTVM000002', 'L0006', '2026-11-11', '2026-11-12', '', 0, 16, '2026/11/13', '09:30:27'),
    ('TVM', 'QVR', 'LVQVR000002', '2026-11-26', 'V0003', 'EQVRTVM000003', 'L0005', '2026-11-26', '2026-11-26', '', 0, 16, '2026/11/26', '17:01:55'),
    ('CRP', 'QVR', 'LVQVR000003', '2026-11-27', 'V0007', 'EQVRCRP000001', 'L0004', '2026-11-27', '2026-11-27', '', 0, 18, '2026/11/27', '10:10:10');

INSERT INTO hr0910.hr_attendance
    (unit_code, comp_code, emp_slno, emp_code, emp_date, emp_att_type, emp_leave_code, emp_cancel_flag)
VALUES
    ('TVM', 'QM',  'EQMTVM0000002', 'E0002', '2026-11-05', 'L0003', 'LVQM000001',  0),
    ('TVM', 'QM',  'EQMTVM0000002', 'E0002', '2026-11-06', 'L0003', 'LVQM000001',  0),
    ('TVM', 'QM',  'EQMTVM0000004', 'E0004', '2026-11-10', 'L0006', 'LVQM000002',  0),
    ('TVM', 'QM',  'EQMTVM0000005', 'E0005', '2026-11-12', 'L0005', 'LVQM000003',  0),
    ('TVM', 'QM',  'EQMTVM0000003', 'E0003', '2026-11-24', 'L0003', 'LVQM000004',  1),
    ('CRP', 'QM',  'EQMCRP0000001', 'E0010', '2026-11-18', 'L0006', 'LVQM000005',  0),
    ('CRP', 'QM',  'EQMCRP0000001', 'E0010', '2026-11-19', 'L0006', 'LVQM000005',  0),
    ('TVM', 'QN',  'EQNTVM0000002', 'N0002', '2026-11-20', 'L0006', 'LVQN000001',  0),
    ('TVM', 'QN',  'EQNTVM0000004', 'N0004', '2026-11-25', 'L0005', 'LVQN000002',  0),
    ('CRP', 'QN',  'EQNCRP0000001', 'N0006', '2026-11-03', 'L0003', 'LVQN000003',  0),
    ('TVM', 'QVR', 'EQVRTVM000002', 'V0002', '2026-11-11', 'L0006', 'LVQVR000001', 0),
    ('TVM', 'QVR', 'EQVRTVM000002', 'V0002', '2026-11-12', 'L0006', 'LVQVR000001', 0),
    ('TVM', 'QVR', 'EQVRTVM000003', 'V0003', '2026-11-26', 'L0005', 'LVQVR000002', 0),
    ('CRP', 'QVR', 'EQVRCRP000001', 'V0007', '2026-11-27', 'L0004', 'LVQVR000003', 0);

-- Sign-ins at the head-office station on 30 November.
INSERT INTO hr0910.hr_attendance
    (unit_code, comp_code, emp_slno, emp_code, emp_date, emp_in_time, emp_out_time, emp_att_type)
VALUES
    ('TVM', 'QM',  'EQMTVM0000001', 'E0001', '2026-11-30', '09:21:07', '06:02:45 PM', ''),
    ('TVM', 'QM',  'EQMTVM0000002', 'E0002', '2026-11-30', '09:28:40', '05:41:12 PM', ''),
    ('TVM', 'QN',  'EQNTVM0000001', 'N0001', '2026-11-30', '09:15:55', '05:35:30 PM', '');

-- Monthly inputs, November 2026 -------------------------------------------------

-- Dated additions (INCENTIVE and ARREARS are paid apart) and voucher payments
-- (HONORARIUM); they share the EMPA_ counters.
INSERT INTO hr0910.hr_sal_additions
    (unit_code, comp_code, sal_add_slno, sal_add_date, sal_add_emp_slno, sal_add_emp_code,
     sal_add_code, sal_add_amount, sal_add_remarks, created_by, created_date, created_time)
VALUES
    ('TVM', 'QM',  'AQMTVM0000001', '2026-11-12', 'EQMTVM0000002', 'E0002', 'OTH0000000044', 1500, '',                    16, '2026/11/12', '11:02:13'),
    ('TVM', 'QM',  'AQMTVM0000002', '2026-11-14', 'EQMTVM0000005', 'E0005', 'OTH0000000026', 2350, 'ARREARS OF INCREMENT', 16, '2026/11/14', '12:20:40'),
    ('TVM', 'QM',  'AQMTVM0000003', '2026-11-20', 'EQMTVM0000008', 'E0008', 'OTH0000000049', 3000, 'NOVEMBER VOUCHER',     16, '2026/11/20', '15:45:00'),
    ('TVM', 'QN',  'AQNTVM0000001', '2026-11-15', 'EQNTVM0000002', 'N0002', 'OTH0000000044',  800, '',                    16, '2026/11/15', '10:30:21'),
    ('TVM', 'QVR', 'AQVRTVM000001', '2026-11-18', 'EQVRTVM000006', 'V0006', 'OTH0000000049', 2500, 'NOVEMBER VOUCHER',     16, '2026/11/18', '16:05:33');

INSERT INTO hr0910.hr_sal_deductions
    (unit_code, comp_code, sal_ded_slno, sal_ded_date, sal_ded_emp_slno, sal_ded_emp_code,
     sal_ded_code, sal_ded_remarks, sal_ded_amount, created_by, created_date, created_time)
VALUES
    ('TVM', 'QM',  'DQMTVM0000001', '2026-11-10', 'EQMTVM0000003', 'E0003', 'OTH0000000053', 'CANTEEN NOVEMBER',         450, 16, '2026/11/10', '10:01:59'),
    ('CRP', 'QM',  'DQMCRP0000001', '2026-11-15', 'EQMCRP0000002', 'E0011', 'OTH0000000054', 'FESTIVAL ADVANCE 1 OF 10', 1000, 18, '2026/11/15', '14:22:08'),
    ('TVM', 'QVR', 'DQVRTVM000001', '2026-11-21', 'EQVRTVM000001', 'V0001', 'OTH0000000053', 'CANTEEN NOVEMBER',         300, 16, '2026/11/21', '11:11:11');

INSERT INTO hr0910.hr_night_allowance
    (unit_code, comp_code, ns_slno, ns_entry_date, ns_emp_code, ns_emp_slno, ns_days, ns_days_worked,
     cancel_flag, created_by, created_date, created_time)
VALUES
    ('TVM', 'QM', 'NQMTVM0000001', '2026-11-28', 'E0005', 'EQMTVM0000005', 12, 24, 0, 1, '2026/11/28', '10:40:00'),
    ('TVM', 'QN', 'NQNTVM0000001', '2026-11-28', 'N0005', 'EQNTVM0000005',  8, 25, 0, 1, '2026/11/28', '10:45:00');

INSERT INTO hr0910.hr_emp_overtime
    (unit_code, comp_code, emp_ot_slno, emp_slno, emp_code, emp_date, emp_ot_date,
     emp_time_from, emp_time_to, emp_hours, emp_max_hours, created_by, created_date, created_time)
VALUES
    ('TVM', 'QM', 'OQMTVM0000001', 'EQMTVM0000006', 'E0006', '2026-11-09', '2026-11-08',
     '2026-11-08 18:00:00', '2026-11-08 21:30:00', 3.5, 40, 16, '2026/11/09', '09:55:10');

INSERT INTO hr0910.hr_emp_bonus
    (bonus_code, unit_code, comp_code, emp_slno, emp_code, emp_date, emp_allowance_code, emp_bonus,
     created_by, created_date, created_time)
VALUES
    ('BQMTVM0000001', 'TVM', 'QM', 'EQMTVM0000004', 'E0004', '2026-11-05', 'OTH0000000042', 2000, 16, '2026/11/05', '12:00:00');

-- Company mobile numbers: provider PSPTVM0000002 is the one most lists show,
-- PSPTVM0000012 the one of the employee form and the phone-bill check. The number
-- of the employee who left is no longer in use (tel_status 1).
INSERT INTO tarvelo.acc_telnomaster
    (tel_no, tel_sub_code, tel_provider_code, tel_service_code, tel_status, tel_flag)
VALUES
    ('9000100001', 'EQMTVM0000001', 'PSPTVM0000002', 'PSRTVM0000001', 0, 0),
    ('9000100002', 'EQMTVM0000002', 'PSPTVM0000002', 'PSRTVM0000001', 0, 0),
    ('9000100003', 'EQNTVM0000001', 'PSPTVM0000002', 'PSRTVM0000001', 0, 0),
    ('9000100004', 'EQVRTVM000001', 'PSPTVM0000002', 'PSRTVM0000001', 0, 0),
    ('9000100005', 'EQMTVM0000003', 'PSPTVM0000012', 'PSRTVM0000001', 0, 0),
    ('9000100006', 'EQMCRP0000002', 'PSPTVM0000012', 'PSRTVM0000001', 0, 0),
    ('9000100009', 'EQMTVM0000009', 'PSPTVM0000002', 'PSRTVM0000001', 1, 0);

-- November's phone bill, recovered in the November salary: one share to recover,
-- one share of 0 (nothing to recover).
INSERT INTO accs_21_22.acc_tel_exp (tel_bill_no, tel_entry_date) VALUES
    ('TB2611001', '2026-11-25');

INSERT INTO accs_21_22.acc_tel_exp_trans (trans_bill_no, trans_sub_code, trans_deduct_amt) VALUES
    ('TB2611001', 'EQMTVM0000001', 485.6),
    ('TB2611001', 'EQNTVM0000001', 0);

-- Counters -------------------------------------------------------------------

-- Every counter now holds the code after the last one used above.
UPDATE hr0910.numbersetup SET no_value = 'EGRP0004'      WHERE no_id = 'EGRP_NO';
UPDATE hr0910.numbersetup SET no_value = 'OTH0000000055' WHERE no_id = 'OTH_CODE';
UPDATE hr0910.numbersetup SET no_value = 'CMNT000003'    WHERE no_id = 'CMNT_TVM';
UPDATE hr0910.numbersetup SET no_value = 'SFT0003'       WHERE no_id = 'SHIFT_TVM';
UPDATE hr0910.numbersetup SET no_value = 'HOL00020'      WHERE no_id = 'HOL_TVM';
UPDATE hr0910.numbersetup SET no_value = 'CLS0005'       WHERE no_id = 'CLS_TVM';
UPDATE hr0910.numbersetup SET no_value = 'BLD0009'       WHERE no_id = 'BLD_TVM';

UPDATE hr0910.numbersetup SET no_value = 'DPTQMTVM0007'  WHERE no_id = 'DPT_QM_TVM';
UPDATE hr0910.numbersetup SET no_value = 'DPTQNTVM0005'  WHERE no_id = 'DPT_QN_TVM';
UPDATE hr0910.numbersetup SET no_value = 'DPTQVRTVM0004' WHERE no_id = 'DPT_QVR_TVM';
UPDATE hr0910.numbersetup SET no_value = 'DESQMTVM0007'  WHERE no_id = 'DES_QM_TVM';
UPDATE hr0910.numbersetup SET no_value = 'DESQNTVM0005'  WHERE no_id = 'DES_QN_TVM';
UPDATE hr0910.numbersetup SET no_value = 'DESQVRTVM0005' WHERE no_id = 'DES_QVR_TVM';
UPDATE hr0910.numbersetup SET no_value = 'LVQM000006'    WHERE no_id = 'LEAVE_QM_SLNO';
UPDATE hr0910.numbersetup SET no_value = 'LVQN000004'    WHERE no_id = 'LEAVE_QN_SLNO';
UPDATE hr0910.numbersetup SET no_value = 'LVQVR000004'   WHERE no_id = 'LEAVE_QVR_SLNO';

UPDATE hr0910.numbersetup SET no_value = 'EQMTVM0000010' WHERE no_id = 'EMP_QM_TVM';
UPDATE hr0910.numbersetup SET no_value = 'EQMCRP0000005' WHERE no_id = 'EMP_QM_CRP';
UPDATE hr0910.numbersetup SET no_value = 'EQNTVM0000006' WHERE no_id = 'EMP_QN_TVM';
UPDATE hr0910.numbersetup SET no_value = 'EQNCRP0000004' WHERE no_id = 'EMP_QN_CRP';
UPDATE hr0910.numbersetup SET no_value = 'EQVRTVM000007' WHERE no_id = 'EMP_QVR_TVM';
UPDATE hr0910.numbersetup SET no_value = 'EQVRCRP000004' WHERE no_id = 'EMP_QVR_CRP';

UPDATE hr0910.numbersetup SET no_value = 'AQMTVM0000004' WHERE no_id = 'EMPA_QM_TVM';
UPDATE hr0910.numbersetup SET no_value = 'AQNTVM0000002' WHERE no_id = 'EMPA_QN_TVM';
UPDATE hr0910.numbersetup SET no_value = 'AQVRTVM000002' WHERE no_id = 'EMPA_QVR_TVM';
UPDATE hr0910.numbersetup SET no_value = 'DQMTVM0000002' WHERE no_id = 'EMPD_QM_TVM';
UPDATE hr0910.numbersetup SET no_value = 'DQMCRP0000002' WHERE no_id = 'EMPD_QM_CRP';
UPDATE hr0910.numbersetup SET no_value = 'DQVRTVM000002' WHERE no_id = 'EMPD_QVR_TVM';
UPDATE hr0910.numbersetup SET no_value = 'BQMTVM0000002' WHERE no_id = 'EMPB_QM_TVM';
UPDATE hr0910.numbersetup SET no_value = 'NQMTVM0000002' WHERE no_id = 'NS_QM_TVM';
UPDATE hr0910.numbersetup SET no_value = 'NQNTVM0000002' WHERE no_id = 'NS_QN_TVM';
UPDATE hr0910.numbersetup SET no_value = 'OQMTVM0000002' WHERE no_id = 'OT_QM_TVM';
UPDATE hr0910.numbersetup SET no_value = 'SQVRTVM0004'   WHERE no_id = 'SAL_QVR_TVM';

UPDATE tarvelo.numbersetup SET no_value = 'GRPTVM003' WHERE no_id = 'GRP_TVM';
UPDATE tarvelo.numbersetup SET no_value = 'GRPCRP002' WHERE no_id = 'GRP_CRP';

-- October's run is closed in every company, so the salary window proposes November,
-- the month the demo's attendance and inputs are entered for.
INSERT INTO hr0910.hr_finalize (unit_code, comp_code, entry_type, entry_date, entry_period, created_by, created_date, created_time) VALUES
('TVM','QM','SAL','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00'),
('TVM','QM','ADD','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00'),
('TVM','QM','DED','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00'),
('TVM','QM','NA','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00'),
('TVM','QN','SAL','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00'),
('TVM','QN','ADD','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00'),
('TVM','QN','DED','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00'),
('TVM','QN','NA','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00'),
('TVM','QVR','SAL','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00'),
('TVM','QVR','ADD','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00'),
('TVM','QVR','DED','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00'),
('TVM','QVR','NA','2026-10-31','01-Oct-2026 To 31-Oct-2026',1,'2026-11-01','10:00:00');
